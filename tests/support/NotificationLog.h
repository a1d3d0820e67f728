#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/AutoManagedPtr.h"
#include "platform/base/EngineNotificationCenter.h"

/// Notes every post of the given notifications, for as long as it lives.
class NotificationLog {
public:
    explicit NotificationLog(std::initializer_list<std::string_view> watched) {
        for (const std::string_view name : watched) {
            EngineNotificationCenter::get().addObserver(this, name,
                                                        [this, name = std::string(name)](EngineRef* object) {
                                                            posted.push_back(name);
                                                            latest = object;
                                                        });
        }
    }
    ~NotificationLog() { EngineNotificationCenter::get().removeAllObservers(this); }
    NotificationLog(const NotificationLog&) = delete;
    NotificationLog& operator=(const NotificationLog&) = delete;

    /// In the order of posting.
    const std::vector<std::string>& names() const { return posted; }
    /// What the latest post carried; null when that is not a `T`.
    template <class T>
    T* lastObject() const {
        return dynamic_cast<T*>(latest.get());
    }

private:
    std::vector<std::string> posted;
    AutoManagedPtr<EngineRef> latest;
};
