/*
 * Both tests compare addresses, so equal contents do not count.
 */
#include "foundation/qelObject.h"

bool qelObject::equals(qelObject* other) { return other == this; }

bool qelObject::isSameObject(qelObject* other) { return other == this; }
