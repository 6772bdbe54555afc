#include "online/AdUtil.h"

namespace AdUtil {

void requestConfiguration() {
    // Without a configuration every advertising decision keeps its offline default.
}

}  // namespace AdUtil
