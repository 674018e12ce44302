// The hero's activities: walking with pauses and blinks, the weighted choice of
// the next activity, the common start and end, and the five flights.
#pragma once

#include <cstdint>

#include "world/world.h"

// Shape of one flight activity; rows that are not flights are all zero.
struct FlightParams {
    float cruise_speed;       // px/s during the cruise
    float landing_speed;      // px/s while coming down
    float min_altitude;       // low point of the cruising wave, px
    float max_altitude;       // high point of the cruising wave, px
    float windup_time;        // s on the ground before the take-off
    float spring_stiffness;   // the altitude spring's angular rate is 1.6 x this
    float bob_rate;           // advance of the cruising wave, rad/s
    float duration_min;       // cruise length range, s
    float duration_max;
    float takeoff_run_speed;  // run-up speed during the wind-up (flying car)
    float stand_time;         // s stood after the touchdown before walking on
};

// Flight parameters indexed by Activity.
extern const FlightParams flight_params[ACTIVITY_COUNT];
// Choice weight of each activity (walking has none); they sum to 199.
extern const uint32_t activity_weights[ACTIVITY_COUNT];

// Advances the hero by one step of dt seconds (already clamped to 0..0.1).
void step_hero_activity(World* world, float dt);
// Starts an activity (1 to 11) from wherever the hero is.
void start_activity(World* world, uint32_t activity);
// Ends the current activity and returns the hero to walking.
void end_activity(World* world);
// Moves the current activity on to a phase whose clock starts from zero.
void enter_phase(World* world, uint32_t phase);
// The start of the rocket's and the drill's steps: the phase clock runs on by
// dt and the emit clock down by dt.
void advance_phase_clocks(World* world, float dt);
// The start of a lake activity's step: the activity clock runs on by dt with
// the phase and emit clocks, and once the activity has lasted past time_limit
// seconds it ends where it is. False when it ended, so the step does nothing more.
bool advance_activity_clocks(World* world, float dt, float time_limit);
// Whether an activity can be chosen by this build (its step exists).
bool is_activity_available(uint32_t activity);
// Draws the next activity by weight, never one of the last two finished.
uint32_t choose_next_activity(World* world);
// The hero's brightness factor at running time `time` (s): a slight shimmer with two slow dips.
float hero_flicker(double time);
