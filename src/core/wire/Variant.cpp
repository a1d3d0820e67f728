/*
 * Implements the variant's copying, comparison, change of kind and access by index or key. The
 * mutable accessors first turn the value into the container they need, which drops a payload of
 * another kind, and then make room for the place asked for. The const ones change nothing and
 * answer a miss with a reference to one shared null.
 */
#include "core/wire/Variant.h"

namespace veskwire {
namespace {

const variant& sharedNull() {
    static const variant null;
    return null;
}

}  // namespace

variant::variant(const variant& other) = default;
variant::variant(variant&& other) noexcept = default;
variant::~variant() = default;

variant& variant::operator=(variant other) noexcept {
    payload = std::move(other.payload);
    return *this;
}

// The kinds must match too: a signed 1 and an unsigned 1 are not equal.
bool variant::operator==(const variant& other) const {
    return payload == other.payload;
}

void variant::type(variant_type kind) {
    // The accessors below call this each time; without the early return they would empty the
    // container at every access.
    if (kind == type()) return;
    switch (kind) {
        case variant_type::null: payload.emplace<std::nullptr_t>(); break;
        case variant_type::boolean: payload.emplace<bool>(); break;
        case variant_type::signed_integer: payload.emplace<std::int64_t>(); break;
        case variant_type::unsigned_integer: payload.emplace<std::uint64_t>(); break;
        case variant_type::floating_point: payload.emplace<double>(); break;
        case variant_type::string: payload.emplace<std::string>(); break;
        case variant_type::binary: payload.emplace<binary>(); break;
        case variant_type::array: payload.emplace<array>(); break;
        case variant_type::object: payload.emplace<object>(); break;
    }
}

std::size_t variant::size() const {
    switch (type()) {
        case variant_type::string: return get<std::string>().size();
        case variant_type::binary: return get<binary>().size();
        case variant_type::array: return get<array>().size();
        case variant_type::object: return get<object>().size();
        default: return 0;
    }
}

variant& variant::operator[](std::size_t index) {
    type(variant_type::array);
    array& elements = std::get<array>(payload);
    // Index 5 on two elements makes six, with nulls between. Growth may move the elements, so
    // references taken earlier may no longer hold.
    if (index >= elements.size()) elements.resize(index + 1);
    return elements[index];
}

const variant& variant::operator[](std::size_t index) const {
    const array& elements = get<array>();
    return index < elements.size() ? elements[index] : sharedNull();
}

variant& variant::operator[](const std::string& key) {
    type(variant_type::object);
    // A missing key is added with a null value.
    return std::get<object>(payload)[key];
}

const variant& variant::operator[](const std::string& key) const {
    const object& members = get<object>();
    const auto member = members.find(key);
    return member != members.end() ? member->second : sharedNull();
}

void variant::push(variant value) {
    type(variant_type::array);
    // The parameter is a value of its own, so an element of this same array can be pushed even if
    // the vector reallocates.
    std::get<array>(payload).push_back(std::move(value));
}

}  // namespace veskwire
