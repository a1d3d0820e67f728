#pragma once

#include <functional>
#include <initializer_list>
#include <string_view>
#include <type_traits>
#include <utility>

#include "platform/base/EngineRef.h"

class EngineMenuItem;

/// What a button does: a member function of its target, which takes the pressed item or nothing.
class MenuHandler {
public:
    MenuHandler() = default;

    template <class Member, class Target>
    MenuHandler(Member Target::*member)
        : call([member](EngineRef* target, [[maybe_unused]] EngineRef* sender) {
              if constexpr (std::is_invocable_v<Member Target::*, Target*>) {
                  std::invoke(member, static_cast<Target*>(target));
              } else {
                  std::invoke(member, static_cast<Target*>(target), sender);
              }
          }) {}

    explicit operator bool() const { return call != nullptr; }
    void operator()(EngineRef* target, EngineRef* sender) const { call(target, sender); }

private:
    std::function<void(EngineRef*, EngineRef*)> call;
};

/// Lets a screen answer its selectors from a table:
///
///     return handlerNamed(name, {{"playClicked", &Home::play}, {"quitClicked", &Home::quit}});
MenuHandler handlerNamed(std::string_view name, std::initializer_list<std::pair<std::string_view, MenuHandler>> table);

/// A handler and the object that it runs on, which is not owned.
struct LuxSelector {
    EngineRef* target = nullptr;
    MenuHandler handler;

    bool isSet() const { return target && handler; }
    /// Makes this the item's callback, if it is set.
    void setupMenuItem(EngineMenuItem* item) const;
};

/// Whoever answers the selector names of a layout's buttons: usually the screen that is built from it.
class LuxResponder {
public:
    /// Empty for a name that is not this responder's.
    virtual MenuHandler getHandleForSelector(std::string_view name) = 0;
    virtual EngineRef* getTarget() = 0;
    virtual ~LuxResponder() = default;
};
