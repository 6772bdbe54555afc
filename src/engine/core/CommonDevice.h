#pragma once
// Device facts of Common, asked of the Java side on Android and fixed
// elsewhere ("PC", "DesktopOS", "Stable", 0, -1, true or false). A failed call
// on Android gives the same fixed value.

#include <string>

namespace Common {

int getVersionNumber();            // the app's version code; 0
int getMemoryAvaiable();           // -1
int getMemoryThreshold();          // -1
bool isLowMemory();                // false
int getThreadId();                 // -1
bool isSupportETC1();              // true
std::string getModel();            // "PC"
std::string getReleaseVersion();   // "DesktopOS"
std::string getIncreaseVersion();  // "Stable"
int getSDKInt();                   // 0
std::string getManufacturer();     // "PC"
// The MD5 hex digest of the device id (of a fixed placeholder off Android).
std::string getDeviceId();
// A random text: from the Java side on Android, elsewhere a random fraction
// in [0, 1) from OpenSSL's generator written as text.
std::string secureRandom();

// The screen size: on Android the device screen's, elsewhere the window's.
double getWinWidth();
double getWinHeight();

}  // namespace Common
