# The Fortran module tfion (fortran/tfion.f90, over <tfion/c.h>), built into
# libtfion_fortran and installed with its .mod file when a Fortran compiler
# is found; otherwise the rest of tfion builds as before, with a note.
# -DTFION_FORTRAN=OFF leaves it out. Sanitizer and fuzz builds leave it out
# too: their runtime is the C++ compiler's, which gfortran need not share.
option(TFION_FORTRAN "Build the Fortran module tfion when a Fortran compiler is found" ON)

set(TFION_FORTRAN_MODULE OFF)
if(TFION_FORTRAN AND NOT TFION_SANITIZE AND NOT TFION_TSAN AND NOT TFION_FUZZ)
  include(CheckLanguage)
  check_language(Fortran)
  if(CMAKE_Fortran_COMPILER)
    enable_language(Fortran)
    set(TFION_FORTRAN_MODULE ON)
  else()
    message(STATUS "No Fortran compiler found: the Fortran module tfion is not built")
  endif()
endif()

if(TFION_FORTRAN_MODULE)
  # The .mod file is the compiler's own format: it goes beside the library.
  set(TFION_FORTRAN_MODULE_DIR ${CMAKE_INSTALL_LIBDIR}/fortran/modules)
  add_library(tfion_fortran SHARED fortran/tfion.f90)
  set_target_properties(tfion_fortran PROPERTIES
    Fortran_MODULE_DIRECTORY ${CMAKE_BINARY_DIR}/fortran/modules
    Fortran_STANDARD 2008 EXPORT_NAME fortran
    VERSION ${PROJECT_VERSION} SOVERSION ${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}
    # libtfion lies beside it, wherever the tree is installed or moved.
    INSTALL_RPATH "$ORIGIN")
  target_compile_options(tfion_fortran PRIVATE -std=f2008 -Wall -Wextra -pedantic
                         $<$<BOOL:${TFION_WERROR}>:-Werror>)
  target_include_directories(tfion_fortran INTERFACE
    $<BUILD_INTERFACE:${CMAKE_BINARY_DIR}/fortran/modules>
    $<INSTALL_INTERFACE:${TFION_FORTRAN_MODULE_DIR}>)
  target_link_libraries(tfion_fortran PUBLIC tfion_shared)
  add_library(tfion::fortran ALIAS tfion_fortran)
  install(TARGETS tfion_fortran EXPORT tfionTargets LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR})
  install(FILES ${CMAKE_BINARY_DIR}/fortran/modules/tfion.mod
          DESTINATION ${TFION_FORTRAN_MODULE_DIR})
  configure_file(cmake/tfion-fortran.pc.in tfion-fortran.pc @ONLY)
  install(FILES ${CMAKE_BINARY_DIR}/tfion-fortran.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)

  if(BUILD_TESTING)
    add_executable(tfion_fortran_test tests/fortran/tfion_test.f90)
    # The test compares numbers exactly where they must be equal.
    target_compile_options(tfion_fortran_test PRIVATE -std=f2008 -Wall -Wextra -pedantic
                           -Wno-compare-reals $<$<BOOL:${TFION_WERROR}>:-Werror>)
    set_target_properties(tfion_fortran_test PROPERTIES Fortran_PREPROCESS ON)
    target_compile_definitions(tfion_fortran_test PRIVATE
                               TFION_PROJECT_VERSION="${PROJECT_VERSION}")
    target_link_libraries(tfion_fortran_test PRIVATE tfion_fortran)
    add_test(NAME fortran.module COMMAND tfion_fortran_test)
  endif()
endif()
