#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "platform/base/AutoManagedPtr.h"
#include "platform/base/Serializable.h"

/// Makes objects by class name: for saves, place files and action descriptions. Classes register while the library
/// loads; after that the table is only read, from any thread.
class VeskObjectFactory {
public:
    using Creator = Serializable* (*)();
    using Map = std::map<std::string, Creator, std::less<>>;

    static Map& factoryMap();

    /// A default-constructed object that the caller owns. Null for an unknown name, and for a class that is no `T`.
    template <class T = Serializable>
    [[nodiscard]] static T* create(std::string_view name) {
        Serializable* object = createAny(name);
        T* wanted = dynamic_cast<T*>(object);
        if (!wanted) destroy(object);
        return wanted;
    }
    /// The same for an engine class, owned by the returned pointer.
    template <class T>
    static AutoManagedPtr<T> createManaged(std::string_view name) {
        return AutoManagedPtr<T>::adopt(create<T>(name));
    }

    /// Gives up an object from `create`, whether or not it is reference counted.
    static void destroy(Serializable* object);

private:
    static Serializable* createAny(std::string_view name);
};

template <class T>
Serializable* createT() {
    return new T;
}

/// A static object of this type registers `T`; the first class to take a name keeps it.
///
///     const FactoryRegister<SeasonState> factoryReg("SeasonState");
template <class T>
struct FactoryRegister {
    explicit FactoryRegister(const std::string& name) { VeskObjectFactory::factoryMap().emplace(name, &createT<T>); }
};
