# The Python module tfion (src/python, pybind11 on the public API), its stub
# and its tests. Built whenever pybind11 and the development files of a
# Python with NumPy are found; otherwise the rest of tfion builds as before,
# after one warning. -DTFION_PYTHON=OFF leaves it out without one.
option(TFION_PYTHON "Build the Python module tfion (needs pybind11, Python and NumPy)" ON)

# The interpreter: /usr/bin/python3 when it has NumPy, since the distribution's
# pybind11, NumPy and Matplotlib are built for it and an interpreter found
# first on PATH (a pyenv shim, say) may have none of them; otherwise the one
# FindPython3 chooses. -DPython3_EXECUTABLE=... picks another.
if(TFION_PYTHON AND NOT DEFINED Python3_EXECUTABLE AND EXISTS /usr/bin/python3)
  execute_process(COMMAND /usr/bin/python3 -c "import numpy" RESULT_VARIABLE tfion_no_numpy
                  OUTPUT_QUIET ERROR_QUIET)
  if(tfion_no_numpy EQUAL 0)
    set(Python3_EXECUTABLE /usr/bin/python3 CACHE FILEPATH "The Python the module is built for")
  endif()
endif()

# The module needs an interpreter that runs it: a sanitizer's runtime would
# have to be loaded into Python before anything else, so those builds leave
# the module out.
set(TFION_PYTHON_MISSING "")
if(TFION_PYTHON AND (TFION_SANITIZE OR TFION_TSAN OR TFION_FUZZ))
  message(STATUS "The Python module is not built with sanitizers")
elseif(TFION_PYTHON)
  find_package(Python3 COMPONENTS Interpreter Development.Module QUIET)
  if(NOT Python3_FOUND)
    set(TFION_PYTHON_MISSING "Python's development files (python3-dev)")
  else()
    find_package(pybind11 CONFIG QUIET)
    execute_process(COMMAND ${Python3_EXECUTABLE} -c "import numpy" RESULT_VARIABLE tfion_no_numpy
                    OUTPUT_QUIET ERROR_QUIET)
    if(NOT pybind11_FOUND)
      set(TFION_PYTHON_MISSING "pybind11 (pybind11-dev)")
    elseif(NOT tfion_no_numpy EQUAL 0)
      set(TFION_PYTHON_MISSING "NumPy for ${Python3_EXECUTABLE} (python3-numpy)")
    endif()
  endif()
  if(TFION_PYTHON_MISSING)
    message(WARNING "${TFION_PYTHON_MISSING} not found: tfion is built without its Python "
            "module (configure with -DTFION_PYTHON=OFF to leave it out)")
  else()
    set(TFION_PYTHON_MODULE ON)
  endif()
endif()

if(TFION_PYTHON_MODULE)
  # build/python holds the module and its stub, so PYTHONPATH=build/python finds both.
  file(GLOB TFION_PYTHON_SOURCES CONFIGURE_DEPENDS src/python/*.cc)
  pybind11_add_module(tfion_python MODULE NO_EXTRAS ${TFION_PYTHON_SOURCES})
  set_target_properties(tfion_python PROPERTIES OUTPUT_NAME tfion
                        LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/python)
  target_include_directories(tfion_python PRIVATE src)
  target_link_libraries(tfion_python PRIVATE tfion_static)
  # tfion.write_sesame writes with the command's own writer (the writers are
  # not part of the library).
  target_sources(tfion_python PRIVATE src/writers/sesame_text.cc src/writers/atomic_file.cc
                 src/writers/number_text.cc)
  configure_file(src/python/tfion.pyi ${CMAKE_BINARY_DIR}/python/tfion.pyi COPYONLY)
  add_dependencies(program tfion_python)

  # Installed where that Python looks under the prefix: its platlib with the
  # prefix taken off (lib/python3.X/site-packages; on Debian's Python
  # lib/python3.X/dist-packages, which it searches under /usr/local).
  execute_process(
    COMMAND ${Python3_EXECUTABLE} -c [=[
import sysconfig
scheme = sysconfig.get_default_scheme() if hasattr(sysconfig, "get_default_scheme") \
    else sysconfig._get_default_scheme()
path = sysconfig.get_path("platlib", scheme, {"base": "/@", "platbase": "/@"})
path = path[len("/@/"):]
# Debian's scheme puts /usr's own installs under /usr/local: the tree below
# the prefix is the same.
print(path[len("local/"):] if scheme == "posix_local" and path.startswith("local/") else path)
]=]
    OUTPUT_VARIABLE tfion_python_dir OUTPUT_STRIP_TRAILING_WHITESPACE)
  set(TFION_PYTHON_INSTALL_DIR "${tfion_python_dir}" CACHE STRING
      "Where the Python module is installed, under the prefix")
  install(TARGETS tfion_python LIBRARY DESTINATION ${TFION_PYTHON_INSTALL_DIR})
  install(FILES src/python/tfion.pyi DESTINATION ${TFION_PYTHON_INSTALL_DIR})

  # The tests run with the same interpreter, against the real binary, with
  # the example's own directory at hand; no byte code is left in the tree.
  if(BUILD_TESTING)
    file(GLOB TFION_PYTHON_TESTS CONFIGURE_DEPENDS tests/python/*_test.py)
    set(environment PYTHONPATH=${CMAKE_BINARY_DIR}/python PYTHONDONTWRITEBYTECODE=1
        MPLBACKEND=Agg TFION_BINARY=$<TARGET_FILE:tfion> TFION_SOURCE_DIR=${CMAKE_SOURCE_DIR})
    foreach(script ${TFION_PYTHON_TESTS})
      get_filename_component(name ${script} NAME_WE)
      string(REGEX REPLACE "_test$" "" name ${name})
      add_test(NAME python.${name} COMMAND ${Python3_EXECUTABLE} ${script})
      set_tests_properties(python.${name} PROPERTIES TIMEOUT 300 ENVIRONMENT "${environment}")
    endforeach()
  endif()
endif()
