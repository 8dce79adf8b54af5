"""The type stub shipped beside the module names what the module has: the
same public names, the same members of each class, and the same arguments,
in order and with the same defaults, as each docstring's signature line."""
import ast
import os
import re
import unittest

import tfion


def stub():
    """The tfion.pyi beside the imported module, parsed."""
    path = os.path.join(os.path.dirname(tfion.__file__), "tfion.pyi")
    with open(path, encoding="utf-8") as file:
        return ast.parse(file.read())


def public(names):
    return sorted(name for name in names if not name.startswith("_"))


def stub_arguments(function):
    """'Z, N, *, jobs=None' from a stub's def, without self."""
    args = function.args
    words = []
    plain = [a.arg for a in args.args if a.arg != "self"]
    defaults = [ast.unparse(d) for d in args.defaults]
    plain_defaults = [None] * (len(plain) - len(defaults)) + defaults
    words += [a if d is None else f"{a}={d}" for a, d in zip(plain, plain_defaults)]
    if args.kwonlyargs:
        words.append("*")
        words += [a.arg if d is None else f"{a.arg}={ast.unparse(d)}"
                  for a, d in zip(args.kwonlyargs, args.kw_defaults)]
    return ", ".join(words)


def doc_arguments(function):
    """The arguments of a docstring's first line, 'name(ARGS) -> ...'."""
    match = re.match(r"\w+\((.*)\)", function.__doc__)
    assert match, function.__doc__
    return match.group(1)


class Stub(unittest.TestCase):
    tree = stub()

    def test_names_the_modules_public_names(self):
        stub_names = set()
        for node in self.tree.body:
            if isinstance(node, (ast.ClassDef, ast.FunctionDef)):
                stub_names.add(node.name)
            elif isinstance(node, ast.AnnAssign):
                stub_names.add(node.target.id)
        self.assertEqual(public(stub_names), public(dir(tfion)))
        self.assertIn("__version__", stub_names)

    def test_each_class_has_the_stubs_members(self):
        for node in self.tree.body:
            if isinstance(node, ast.ClassDef) and node.name != "NoSolutionError":
                with self.subTest(cls=node.name):
                    members = {item.name for item in node.body
                               if isinstance(item, ast.FunctionDef)}
                    self.assertEqual(public(members), public(dir(getattr(tfion, node.name))))

    def test_functions_take_the_stubs_arguments(self):
        for node in self.tree.body:
            if isinstance(node, ast.FunctionDef):
                with self.subTest(function=node.name):
                    self.assertEqual(stub_arguments(node), doc_arguments(getattr(tfion, node.name)))
        for node in self.tree.body:
            if isinstance(node, ast.ClassDef):
                for item in node.body:
                    if isinstance(item, ast.FunctionDef) and not any(
                            isinstance(d, ast.Name) and d.id == "property"
                            for d in item.decorator_list):
                        with self.subTest(method=f"{node.name}.{item.name}"):
                            method = getattr(getattr(tfion, node.name), item.name)
                            self.assertEqual(stub_arguments(item), doc_arguments(method))

    def test_every_member_of_every_class_has_a_docstring(self):
        for node in self.tree.body:
            # The results' classes; the exception's members are Python's.
            if isinstance(node, ast.ClassDef) and node.name != "NoSolutionError":
                cls = getattr(tfion, node.name)
                for name in public(dir(cls)):
                    with self.subTest(member=f"{node.name}.{name}"):
                        doc = getattr(cls, name).__doc__
                        self.assertIsInstance(doc, str)
                        self.assertRegex(doc, r"\w+ \w+")

    def test_the_classic_singles_say_what_they_are_and_their_unit(self):
        for name, words in [("k", "bohr"), ("r0", "bohr"), ("mean_radius", "bohr"),
                            ("Ef", "hartree"), ("f0", "f(0)"), ("x0", "boundary radius"),
                            ("electrons", "electrons"), ("Z", "nuclear charge"),
                            ("N", "electrons")]:
            with self.subTest(name=name):
                self.assertIn(words, getattr(tfion.Classic, name).__doc__)


if __name__ == "__main__":
    unittest.main()
