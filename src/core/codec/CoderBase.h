#pragma once

#include <concepts>
#include <ranges>
#include <string_view>
#include <type_traits>

#include "platform/base/AutoManagedPtr.h"

class EngineDictionary;
struct cJSON;

/// The kinds of member that the encoder and the decoder take by their shape.
template <class T>
concept CodedNumber = (std::is_arithmetic_v<T> || std::is_enum_v<T>)&&!std::same_as<T, bool>;
template <class T>
concept CodedInteger = CodedNumber<T> && !std::floating_point<T>;
template <class T>
concept CodedMap = std::ranges::range<T> && !std::derived_from<T, Serializable> && requires {
    typename T::mapped_type;
};
template <class T>
concept CodedList = std::ranges::range<T> && !std::derived_from<T, Serializable> && !CodedMap<T> &&
                    !std::convertible_to<T, std::string_view>;
/// `AutoManagedPtr` and the standard smart pointers.
template <class T>
concept CodedPointer = requires(const T& pointer) {
    pointer.operator->();
    { pointer.get() } -> std::convertible_to<const Serializable*>;
};

/// What `Encoder` and `Decoder` share: a dictionary of side data from the caller to the objects being coded.
class CoderBase {
public:
    CoderBase(const CoderBase&) = delete;
    CoderBase& operator=(const CoderBase&) = delete;

    /// Made empty on the first call.
    EngineDictionary* getInfoDict();
    void setInfoDict(EngineDictionary* dictionary);

protected:
    static constexpr const char* kClassKey = "__class__";

    CoderBase() = default;
    ~CoderBase() = default;

private:
    AutoManagedPtr<EngineDictionary> infoDict;
};
