// The bytes of a result's state. One list of fields per result serves both
// ways: the packer reads each field, the unpacker writes it, so the two
// cannot disagree on the order. Little-endian x86-64 bytes throughout, the
// platform numbers.cc already requires for numpy.longdouble.
#include "python/result_state.h"

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace py = pybind11;

namespace tfion::python {
namespace {

// The bytes of an x87 extended value that hold it (not the six of padding).
constexpr std::size_t kExtendedBytes = 10;

class Packer {
 public:
  void Field(long double value) { Raw(&value, kExtendedBytes); }
  void Field(float value) { Raw(&value, sizeof value); }
  void Field(int value) { Field(static_cast<std::int64_t>(value)); }
  void Field(std::int64_t value) { Raw(&value, sizeof value); }
  void Field(bool value) { bytes_.push_back(value ? '\1' : '\0'); }
  template <typename Enum>
  requires std::is_enum_v<Enum>
  void Field(Enum value) { Field(static_cast<std::int64_t>(value)); }
  void Field(const std::string& text) {
    Field(static_cast<std::int64_t>(text.size()));
    bytes_ += text;
  }
  // A count, then each item as `each` packs it.
  template <typename Item, typename Each>
  void List(const std::vector<Item>& items, Each each) {
    Field(static_cast<std::int64_t>(items.size()));
    for (const Item& item : items) each(*this, item);
  }
  py::bytes Bytes() const { return py::bytes(bytes_); }

 private:
  void Raw(const void* value, std::size_t size) {
    bytes_.append(static_cast<const char*>(value), size);
  }
  std::string bytes_;
};

class Unpacker {
 public:
  explicit Unpacker(py::handle bytes) {
    if (!PyBytes_Check(bytes.ptr())) throw py::value_error("a result's state holds bytes");
    rest_ = std::string_view(PyBytes_AS_STRING(bytes.ptr()),
                             static_cast<std::size_t>(PyBytes_GET_SIZE(bytes.ptr())));
  }
  void Field(long double& value) {
    value = 0.0L;  // the padding bytes zero, as NumPy's are
    Raw(&value, kExtendedBytes);
  }
  void Field(float& value) { Raw(&value, sizeof value); }
  void Field(int& value) { value = static_cast<int>(Count(INT32_MIN, INT32_MAX)); }
  void Field(bool& value) {
    char byte = 0;
    Raw(&byte, 1);
    if (byte != 0 && byte != 1) Fail();
    value = byte == 1;
  }
  template <typename Enum>
  requires std::is_enum_v<Enum>
  void Field(Enum& value) { value = static_cast<Enum>(Count(0, INT32_MAX)); }
  void Field(std::string& text) {
    const auto size = static_cast<std::size_t>(Count(0, static_cast<std::int64_t>(rest_.size())));
    text.assign(rest_.substr(0, size));
    rest_.remove_prefix(size);
  }
  template <typename Item, typename Each>
  void List(std::vector<Item>& items, Each each) {
    items.resize(static_cast<std::size_t>(Count(0, static_cast<std::int64_t>(rest_.size()))));
    for (Item& item : items) each(*this, item);
  }
  // Every byte used, none missing.
  void Finish() const {
    if (!rest_.empty()) Fail();
  }

 private:
  std::int64_t Count(std::int64_t least, std::int64_t most) {
    std::int64_t value = 0;
    Raw(&value, sizeof value);
    if (value < least || value > most) Fail();
    return value;
  }
  void Raw(void* value, std::size_t size) {
    if (rest_.size() < size) Fail();
    std::memcpy(value, rest_.data(), size);
    rest_.remove_prefix(size);
  }
  [[noreturn]] static void Fail() {
    throw py::value_error("the bytes are not the state of a tfion result");
  }
  std::string_view rest_;
};

// An estimate's value and its bound: the one place that names the fields
// of the library's Estimate (the error and whether it is relative or absolute).
template <typename Codec, typename Value>
void EstimateFields(Codec& codec, Value& estimate) {
  codec.Field(estimate.value);
  codec.Field(estimate.error);
  codec.Field(estimate.bound);
}

template <typename Codec, typename Value>
void QuantityFields(Codec& codec, Value& q) {
  codec.Field(q.z);
  codec.Field(q.n);
  codec.Field(q.q);
  codec.Field(q.b);
  codec.Field(q.neutral);
  for (auto* estimate :
       {&q.x0, &q.r0, &q.minusPhiPrime0, &q.ef, &q.electrons, &q.meanRadius, &q.energy}) {
    EstimateFields(codec, *estimate);
  }
  codec.Field(q.largestError);
  codec.Field(q.shots);
  codec.Field(q.steps);
  auto& c = q.corrections;
  codec.Field(c.computed);
  for (auto* estimate : {&c.scott, &c.exchange, &c.quantum, &c.corrected}) {
    EstimateFields(codec, *estimate);
  }
}

template <typename Codec, typename Value>
void CellStateFields(Codec& codec, Value& s) {
  codec.Field(s.z);
  codec.Field(s.size);
  for (auto* number : {&s.molarMass, &s.density, &s.temperatureEv, &s.temperature, &s.radius,
                       &s.lengthScale, &s.x0}) {
    codec.Field(*number);
  }
  EstimateFields(codec, s.mu);
  EstimateFields(codec, s.zstar);
  codec.Field(s.zstarMoreFit);
  EstimateFields(codec, s.pressure);
  EstimateFields(codec, s.pressureGpa);
  codec.Field(s.kineticEnergy);
  codec.Field(s.potentialEnergy);
  for (auto* estimate : {&s.energy, &s.freeEnergy, &s.entropy, &s.electrons}) {
    EstimateFields(codec, *estimate);
  }
  codec.Field(s.relativeError);
  codec.Field(s.shots);
  codec.Field(s.corrected);
  for (auto* part : {&s.delta, &s.withDelta}) {
    for (auto* estimate : {&part->mu, &part->pressure, &part->pressureGpa, &part->energy,
                           &part->freeEnergy, &part->entropy}) {
      EstimateFields(codec, *estimate);
    }
  }
  codec.Field(s.warning);
}

template <typename Codec, typename Value>
void ClassicFields(Codec& codec, Value& r) {
  for (auto* single : {&r.z, &r.n, &r.intervals, &r.k}) codec.Field(*single);
  codec.List(r.answers, [](auto& c, auto& answer) { c.Field(answer); });
  codec.List(r.passes, [](auto& c, auto& pass) {
    c.Field(pass.x0);
    c.Field(pass.f0);
  });
  for (auto* single : {&r.f0, &r.x0, &r.r0, &r.electrons, &r.ef, &r.meanRadius}) {
    codec.Field(*single);
  }
}

template <typename Codec, typename Value>
void EosStateFields(Codec& codec, Value& s) {
  codec.Field(s.material);
  for (auto* number : {&s.z, &s.molarMass, &s.density, &s.temperatureEv, &s.temperatureK, &s.zstar,
                       &s.pressure, &s.energy, &s.freeEnergy, &s.entropy, &s.heatCapacity, &s.dPdT,
                       &s.dPdRho, &s.soundSpeed, &s.gruneisen, &s.relativeError}) {
    codec.Field(*number);
  }
  for (auto* parts : {&s.pressureParts, &s.energyParts, &s.freeEnergyParts, &s.entropyParts}) {
    codec.Field(parts->electron);
    codec.Field(parts->ion);
    codec.Field(parts->bonding);
  }
  codec.Field(s.phase);
}

template <typename Result, typename Fields>
py::bytes Pack(const Result& result, Fields fields) {
  Packer packer;
  fields(packer, result);
  return packer.Bytes();
}

template <typename Result, typename Fields>
Result Unpack(py::handle bytes, Fields fields) {
  Result result;
  Unpacker unpacker(bytes);
  fields(unpacker, result);
  unpacker.Finish();
  if constexpr (requires { result.status; }) result.status = Status::kOk;
  return result;
}

}  // namespace

py::tuple StateItems(py::handle state, std::size_t items, const char* what) {
  const std::string refusal = std::string("not the state of a ") + what;
  if (!PyTuple_Check(state.ptr())) throw py::value_error(refusal);
  const auto tuple = py::reinterpret_borrow<py::tuple>(state);
  if (tuple.size() != items + 1 || !PyLong_Check(tuple[0].ptr())) {
    throw py::value_error(refusal);
  }
  if (tuple[0].cast<long long>() != kStateLayout) {
    throw py::value_error(refusal + " of this version of tfion (layout " +
                          py::str(tuple[0]).cast<std::string>() + ", this one reads " +
                          std::to_string(kStateLayout) + ")");
  }
  return tuple[py::slice(1, static_cast<py::ssize_t>(items + 1), 1)];
}

py::bytes PackQuantities(const Quantities& quantities) {
  return Pack(quantities, [](Packer& p, const Quantities& q) { QuantityFields(p, q); });
}

Quantities UnpackQuantities(py::handle bytes) {
  return Unpack<Quantities>(bytes, [](Unpacker& u, Quantities& q) { QuantityFields(u, q); });
}

py::bytes PackCell(const CellState& state) {
  return Pack(state, [](Packer& p, const CellState& s) { CellStateFields(p, s); });
}

CellState UnpackCell(py::handle bytes) {
  return Unpack<CellState>(bytes, [](Unpacker& u, CellState& s) { CellStateFields(u, s); });
}

py::bytes PackClassic(const ClassicSchemeResult& result) {
  return Pack(result, [](Packer& p, const ClassicSchemeResult& r) { ClassicFields(p, r); });
}

ClassicSchemeResult UnpackClassic(py::handle bytes) {
  return Unpack<ClassicSchemeResult>(
      bytes, [](Unpacker& u, ClassicSchemeResult& r) { ClassicFields(u, r); });
}

py::bytes PackEos(const EosState& state) {
  return Pack(state, [](Packer& p, const EosState& s) { EosStateFields(p, s); });
}

EosState UnpackEos(py::handle bytes) {
  return Unpack<EosState>(bytes, [](Unpacker& u, EosState& s) { EosStateFields(u, s); });
}

}  // namespace tfion::python
