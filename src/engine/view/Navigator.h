#pragma once

#include "engine/view/Avatar.h"

/// What the user keeps asking for, as multiples of the usual pace.
struct CVxSteering {
    float Forward = 0;
    float Right = 0;
    float Rise = 0;
    float TurnLeft = 0;
    float LookUp = 0;

    bool IsIdle() const { return Forward == 0 && Right == 0 && Rise == 0 && TurnLeft == 0 && LookUp == 0; }
};

/// Moves the camera through a world: on foot, in flight, around what it looks at, or on its own to a given place.
class CVxNavigator {
public:
    explicit CVxNavigator(const CVxWorld& world) : m_world(world) {}

    /// Without the sway of the walking effect.
    const CVxCamera& Camera() const { return m_camera; }
    CVxCamera SwayingCamera() const;

    const CVxNavigationInfo& Info() const { return m_info; }
    void SetInfo(const CVxNavigationInfo& info) { m_info = info; }
    void SetType(EVxEngineNavigation type);
    bool IsExamining() const { return m_info.Type >= kEngineNavigationExamine; }

    /// The camera stays exactly there, even in mid-air, until the user moves it.
    void GoTo(const CVxCamera& camera, bool animated);
    bool IsTravelling() const { return m_journey.has_value(); }

    void Advance(float seconds, const CVxSteering& steering);

    // The user's own moves, each of which ends a journey.
    void Look(float yaw, float pitch);
    void Step(float forward, float right, float rise);
    void Orbit(float yaw, float pitch);
    /// Shifts the view by fractions of the picture's shorter side.
    void Pan(float right, float up);
    /// A factor above 1 comes nearer.
    void Zoom(float factor);
    /// Lets the next orbit, pan or zoom go by what is then in the middle of the view.
    void ForgetPivot() { m_pivot.reset(); }

private:
    struct CJourney {
        CVxCamera From;
        CVxCamera To;
        double Seconds = 0;
    };

    void Travel(float seconds);
    void Steer(float seconds, const CVxSteering& steering);
    void FollowGround(float seconds);
    void Sway(float seconds, float distance);
    QVector3D Pivot();
    float DistanceToPivot() { return (Pivot() - m_camera.Position).length(); }

    const CVxWorld& m_world;
    CVxNavigationInfo m_info;
    CVxCamera m_camera;
    std::optional<CJourney> m_journey;
    std::optional<QVector3D> m_pivot;
    bool m_isSettled = true;
    float m_fallSpeed = 0;
    float m_swayPhase = 0;
    float m_swayStrength = 0;
};
