/*
 * Supplies the default type name for saving, the implementation-defined name of the object's
 * dynamic class.
 */
#include "platform/base/Serializable.h"

#include <typeinfo>

const char* Serializable::encodeType() const {
    return typeid(*this).name();
}
