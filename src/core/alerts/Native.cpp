#include "core/alerts/Native.h"

#include "core/alerts/Alertcpp_obj.h"
#include "platform/base/EngineHooks.h"

Alertcpp_obj* Native::createAlert(const std::string& title, const std::string& message, const std::string& button1,
                                  const std::string& button2, const std::string& button3) {
    return Alertcpp_obj::createWithParameters(title, message, button1, button2, button3);
}

void Native::showAlert(AlertViewDelegate* delegate) {
    Alertcpp_obj::addDelegate(delegate);
}

void Native::cancelAlert() {
    Alertcpp_obj::cancelAlert();
}

bool showAlert(AlertViewDelegate* delegate, const std::string& title, const std::string& message,
               const std::string& button1, const std::string& button2, const std::string& button3) {
    const auto translated = [](const std::string& key) {
        return key.empty() ? key : EngineHooks::get().translate(key);
    };
    const Alertcpp_obj* alert = Native::createAlert(translated(title), translated(message), translated(button1),
                                                    translated(button2), translated(button3));
    if (alert->wasDropped()) return false;
    Native::showAlert(delegate);
    return true;
}
