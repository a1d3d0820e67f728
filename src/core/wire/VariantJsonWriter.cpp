/*
 * Prints a variant as compact JSON by walking it recursively: the kind selects the output, and
 * containers call `serialize` again for their items. No result is returned, so a write error shows
 * only in the stream's state.
 */
#include <ostream>

#include "core/wire/VariantJson.h"

namespace veskwire::json {
namespace {

void write_string(const std::string& text, std::ostream& out) {
    out << '"';
    for (const char c : text) {
        switch (c) {
            case '\b': out << "\\b"; break;
            case '\t': out << "\\t"; break;
            case '\n': out << "\\n"; break;
            case '\f': out << "\\f"; break;
            case '\r': out << "\\r"; break;
            case '"': out << "\\\""; break;
            // JSON allows a slash with or without the backslash, and the reader takes both.
            case '/': out << "\\/"; break;
            case '\\': out << "\\\\"; break;
            default: out << c;
        }
    }
    out << '"';
}

template <typename Elements>
void stringify_array(const Elements& elements, std::ostream& out) {
    const char* separator = "";
    out << '[';
    for (const auto& element : elements) {
        // Gives the empty text the first time and a comma from then on, so no comma leads or
        // trails.
        out << std::exchange(separator, ",");
        // The bytes of a binary convert to unsigned variants here, so 65 is printed as a number
        // and not as the letter A. Read back, it is an array.
        serialize(element, out);
    }
    out << ']';
}

void stringify_object(const variant::object& members, std::ostream& out) {
    const char* separator = "";
    out << '{';
    // Members come in key order, whatever the order of insertion.
    for (const auto& [key, value] : members) {
        out << std::exchange(separator, ",");
        write_string(key, out);
        out << ':';
        serialize(value, out);
    }
    out << '}';
}

}  // namespace

void serialize(const variant& value, std::ostream& out) {
    switch (value.type()) {
        case variant_type::null: out << "null"; break;
        case variant_type::boolean: out << (value.get<bool>() ? "true" : "false"); break;
        case variant_type::signed_integer: out << value.get<std::int64_t>(); break;
        case variant_type::unsigned_integer: out << value.get<std::uint64_t>(); break;
        case variant_type::floating_point: out << value.get<double>(); break;
        case variant_type::string: write_string(value.get<std::string>(), out); break;
        case variant_type::binary: stringify_array(value.get<variant::binary>(), out); break;
        case variant_type::array: stringify_array(value.get<variant::array>(), out); break;
        case variant_type::object: stringify_object(value.get<variant::object>(), out); break;
    }
}

}  // namespace veskwire::json
