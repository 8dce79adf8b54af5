// The state a result of the module is pickled as: its numbers packed into
// bytes, each long double as the ten bytes of its x87 value and each float
// as its four, so that unpickling gives every bit back and equal results
// give equal bytes. Only results that reached Python are packed: their status
// is kOk and their reason empty, which unpacking restores.
#pragma once

#include <pybind11/pybind11.h>

#include <tfion/cell.h>
#include <tfion/classic.h>
#include <tfion/eos.h>
#include <tfion/ion.h>

namespace tfion::python {

// The first item of every state tuple: the layout of what follows, so that
// a later layout can refuse an earlier one by name rather than misread it.
constexpr int kStateLayout = 2;

// The items of a state tuple after its layout number, checked: ValueError
// unless state is a tuple of `items` items whose first is kStateLayout.
// what names the class ("tfion.Ion").
pybind11::tuple StateItems(pybind11::handle state, std::size_t items, const char* what);

// Every field of each result, packed; unpacking raises ValueError for bytes
// that are not such a packing (too short, too long, a count beyond them).
pybind11::bytes PackQuantities(const Quantities& quantities);
Quantities UnpackQuantities(pybind11::handle bytes);
pybind11::bytes PackCell(const CellState& state);
CellState UnpackCell(pybind11::handle bytes);
pybind11::bytes PackClassic(const ClassicSchemeResult& result);
ClassicSchemeResult UnpackClassic(pybind11::handle bytes);
pybind11::bytes PackEos(const EosState& state);
EosState UnpackEos(pybind11::handle bytes);

}  // namespace tfion::python
