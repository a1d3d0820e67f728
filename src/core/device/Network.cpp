/*
 * Asks Java for a reachability check, which returns nothing here; the result enters through
 * `checkInternetReachabilityResponse` and goes out as a notification.
 */
#include "core/device/Network.h"

#include "core/device/JavaClasses.h"
#include "platform/base/AutoreleasePool.h"
#include "platform/base/EngineBoxes.h"
#include "platform/base/EngineNotificationCenter.h"
#include "platform/java/EngineJniBridge.h"

void Network::isHostNameReachable(const std::string&) {
    // The host name is not passed on: the Java method takes no arguments.
    EngineJniBridge::call(JavaActivity::isInternetReachable);
}

void Network::checkInternetReachabilityResponse(bool reachable) {
    const AutoreleasePool pool;
    EngineNotificationCenter::get().postNotification(kReachabilityCheckedNotification, EngineBool::create(reachable));
}
