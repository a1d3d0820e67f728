#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <string_view>
#include <type_traits>

#include "platform/base/EngineRef.h"

/// Named notifications, delivered at once, on the posting thread, in the order of registration. Any thread.
/// An observer that is an engine object is kept alive for its call and forgotten when it dies; any other must remove
/// itself. One that is added, removed or destroyed during a post does not get that post.
class EngineNotificationCenter {
public:
    using Callback = std::function<void(EngineRef* object)>;

    /// Whom a registration belongs to; made from any object's address.
    struct Observer {
        template <class T>
        Observer(const T* observer) : address(observer) {
            if constexpr (std::is_base_of_v<EngineRef, T>) address = counted = observer;
        }

        const void* address;
        const EngineRef* counted = nullptr;
    };

    static EngineNotificationCenter& get();

    /// An observer has one registration per name, and the first wins. The handler is a member function of the
    /// observer or a lambda, and takes the notification's object or nothing.
    template <class T, class Handler>
    requires(!std::convertible_to<Handler, std::string_view>) void addObserver(T* observer, Handler handler,
                                                                               std::string_view name) {
        add(observer, name, [observer, handler = std::move(handler)](EngineRef* object) mutable {
            if constexpr (std::is_member_function_pointer_v<Handler>) {
                call(handler, object, observer);
            } else {
                (void)observer;  // only a member function needs it
                call(handler, object);
            }
        });
    }
    /// The same with the name first, which reads better before a lambda.
    template <class T, class Handler>
    requires(!std::convertible_to<Handler, std::string_view>) void addObserver(T* observer, std::string_view name,
                                                                               Handler handler) {
        addObserver(observer, std::move(handler), name);
    }

    void removeObserver(Observer observer, std::string_view name);
    void removeAllObservers(Observer observer);
    bool hasObserver(Observer observer, std::string_view name) const;

    /// The object is kept alive until every observer has seen it.
    void postNotification(std::string_view name, EngineRef* object = nullptr);

private:
    struct Registry;

    EngineNotificationCenter();
    ~EngineNotificationCenter();

    template <class Handler, class... Receiver>
    static void call(Handler& handler, [[maybe_unused]] EngineRef* object, Receiver... receiver) {
        if constexpr (std::is_invocable_v<Handler&, Receiver..., EngineRef*>) {
            std::invoke(handler, receiver..., object);
        } else {
            std::invoke(handler, receiver...);
        }
    }
    void add(Observer observer, std::string_view name, Callback callback);

    std::unique_ptr<Registry> registry;
};
