#pragma once
// A pace keeper: gathers frame time and fires once per `spf` seconds.

namespace FPS {

struct Controller {
    double interval = 0;  // seconds gathered since it last fired
    double spf = 0;       // seconds between firings; 0 fires on every update
};

Controller create();
// spf becomes 1 / rate.
void setFPS(Controller& controller, double rate);
// Adds dt; true (and one period taken off) once a whole period has gathered.
bool update(Controller& controller, double dt);
void reset(Controller& controller);

}  // namespace FPS
