#include "EngineFixture.h"

#include <QTest>
#include <QtMath>

namespace {

class EngineNavigation : public CVxEngineTest {
protected:
    /// A floor with a wall across it at z = 0, whose door is between x = -0.4 and 0.4.
    void LoadRoom(const QByteArray& more = {}) const
    {
        Load("NavigationInfo {avatarSize [.05, 1.6, .6] type [\"WALK\", \"ANY\"]}" +
             Block({-20, -1, -20}, {20, 0, 20}) + Block({-20, 0, -0.02f}, {-0.4f, 2.6f, 0}) +
             Block({0.4f, 0, -0.02f}, {20, 2.6f, 0}) + Block({-0.4f, 2, -0.02f}, {0.4f, 2.6f, 0}) + more);
    }

    static void Hold(int key, int seconds)
    {
        CGE_KeyDown(key);
        for (int frame = 0; frame < seconds * 5; ++frame)
            CGE_IncreaseSceneTime(0.2f);
        CGE_KeyUp(key);
        CGE_IncreaseSceneTime(1);
    }

    static void Drag(const QPoint& way, int button)
    {
        CGE_MouseDown(kMiddle, kMiddle, button);
        CGE_MouseMove(kMiddle + way.x(), kMiddle + way.y());
        CGE_MouseUp(kMiddle + way.x(), kMiddle + way.y(), button);
    }

    const QVector3D m_ahead{0, 0, -1};
};

TEST_F(EngineNavigation, WalksThroughTheDoorButNotThroughTheWall)
{
    LoadRoom();
    Look({0, 1.6f, 2}, m_ahead);
    Hold(kEngineKeyUp, 2);
    EXPECT_THAT(Eye(), IsNear(QVector3D(0, 1.6f, -1.6f), 0.05f));

    Look({2, 1.6f, 2}, {0.3f, 0, -1});
    CGE_KeyDown(kEngineKeyShift);
    Hold('W', 2);
    CGE_MouseWheel(20);
    EXPECT_NEAR(Eye().z(), 0.15f, 0.02f);
    EXPECT_GT(Eye().x(), 4) << "It slides along the wall";
}

TEST_F(EngineNavigation, CollisionNodesDecideWhatIsInTheWay)
{
    const QByteArray barrier = Block({-1, 0, 1}, {1, 2, 1.1f});
    const std::pair<QByteArray, bool> cases[] = {
        {"Collision {children " + barrier + "}", true},
        {"Collision {collide FALSE children " + barrier + "}", false},
        {"Collision {proxy " + barrier + "}", true},
        {"Collision {proxy Group {} children " + barrier + "}", false},
    };
    for (const auto& [text, blocks] : cases) {
        LoadRoom(text);
        Look({0, 1.6f, 2}, m_ahead);
        Hold(kEngineKeyUp, 1);
        EXPECT_EQ(Eye().z() > 1, blocks) << text.toStdString();
    }
}

TEST_F(EngineNavigation, ClimbsOpenStairsAndFallsFromTheTop)
{
    QByteArray stairs = Block({4, 2.6f, 2}, {6, 2.8f, 6.5f});
    for (int step = 1; step <= 14; ++step)
        stairs += Block({4, step * 0.2f - 0.04f, 10 - step * 0.25f}, {6, step * 0.2f, 10.2f - step * 0.25f});
    LoadRoom(stairs);
    Look({5, 1.6f, 11}, m_ahead);
    CGE_KeyDown(kEngineKeyShift);
    Hold(kEngineKeyUp, 1);
    CGE_KeyUp(kEngineKeyShift);
    Hold(kEngineKeyUp, 1);
    EXPECT_NEAR(Eye().y(), 2.8f + 1.6f, 0.01f);
    Hold('D', 1);
    EXPECT_NEAR(Eye().y(), 1.6f, 0.01f);
}

TEST_F(EngineNavigation, FliesWhereItLooksAndLandsWhenWalking)
{
    LoadRoom();
    CGE_SetNavigationType(kEngineNavigationFly);
    Look({0, 1, 10}, {0, 1, -1});
    Hold(kEngineKeyUp, 1);
    EXPECT_NEAR(Eye().y() - 1, 10 - Eye().z(), 0.01f);
    EXPECT_GT(Eye().y(), 3);

    for (const float height : {3.0f, 0.3f}) {
        CGE_SetNavigationType(kEngineNavigationFly);
        Look({0, height, 5}, m_ahead);
        CGE_SetNavigationType(kEngineNavigationWalk);
        CGE_IncreaseSceneTime(1);
        EXPECT_NEAR(Eye().y(), 1.6f, 0.01f);
    }
}

TEST_F(EngineNavigation, ExaminingKeepsThePointInTheMiddle)
{
    const QVector3D pivot(0, 0, 6);
    LoadRoom();
    CGE_SetNavigationType(kEngineNavigationTurntable);
    Look({0, 3, 10}, pivot - QVector3D(0, 3, 10));

    Drag({30, -5}, kEngineButtonLeft);
    EXPECT_LT(Eye().x(), -1) << "The scene turns with the pointer";
    EXPECT_THAT(Eye() + Direction() * 5, IsNear(pivot, 0.01f));
    CGE_Pinch(2, 0, 0);
    EXPECT_THAT(Eye() + Direction() * 2.5f, IsNear(pivot, 0.01f));

    const QVector3D direction = Direction();
    Drag({30, 0}, kEngineButtonMiddle);
    EXPECT_THAT(Direction(), IsNear(direction, 0.001f));
    EXPECT_GT((Eye() + direction * 2.5f - pivot).length(), 0.3f);
}

TEST_F(EngineNavigation, ViewpointsBringTheirNavigationAndAreReachedInSceneTime)
{
    Load(R"(DEF A Viewpoint {description "Küche \"1\"" position 0 5 0} DEF N NavigationInfo {type ["FLY", "ANY"]}
            ROUTE A.isBound TO N.set_bind
            DEF B Viewpoint {position 10 5 0 orientation 0 1 0 -1.5708} DEF M NavigationInfo {type ["ARCHITECTURE"]}
            ROUTE B.isBound TO M.set_bind)");
    char name[512];
    CGE_GetViewpointName(0, name, sizeof name);
    EXPECT_STREQ(name, "Küche \"1\"");
    CGE_GetViewpointName(0, name, 3);
    EXPECT_STREQ(name, "K");
    EXPECT_EQ(CGE_GetNavigationType(), kEngineNavigationFly);
    CGE_AddViewpointFromCurrentView("Mine");

    CGE_SetVariableInt(kEngineVariableMovieCapture, 1);
    CGE_MoveToViewpoint(1, 1);
    EXPECT_EQ(TakeEvents(kEngineEventNavigationChanged).back().First, kEngineNavigationTurntable);
    int frames = 0;
    for (; CGE_GetVariableInt(kEngineVariableCameraMoving) && frames < 100; ++frames) {
        CGE_Update();
        CGE_IncreaseSceneTime(0.02 + 0.01 * std::sin(2 * M_PI * frames / 50 - M_PI / 2));
    }
    EXPECT_EQ(frames, 50);
    EXPECT_THAT(Eye(), IsNear(QVector3D(10, 5, 0), 0.001f));
    EXPECT_THAT(Direction(), IsNear(QVector3D(1, 0, 0), 0.001f));

    CGE_MoveToViewpoint(2, 0);
    EXPECT_THAT(Eye(), IsNear(QVector3D(0, 5, 0), 0.001f));
    EXPECT_EQ(CGE_GetNavigationType(), kEngineNavigationFly);
}

TEST_F(EngineNavigation, AStillViewAsksForNoRedraw)
{
    LoadRoom();
    CGE_SetVariableInt(kEngineVariableWalkingEffect, 1);
    Look({0, 1.6f, 5}, m_ahead);
    TakeEvents(kEngineEventRedraw);
    Hold(kEngineKeyUp, 1);
    EXPECT_FALSE(TakeEvents(kEngineEventRedraw).empty());

    CGE_MouseMove(10, 10);
    CGE_IncreaseSceneTime(0.1f);
    CGE_Update();
    EXPECT_TRUE(TakeEvents(kEngineEventRedraw).empty());
}

TEST_F(EngineNavigation, MouseLookTurnsAndRecentresThePointer)
{
    LoadRoom();
    Look({0, 1.6f, 5}, m_ahead);
    CGE_SetVariableInt(kEngineVariableMouseLook, 1);
    EXPECT_EQ(TakeEvents(kEngineEventCursor).back().First, kEngineCursorBlank);
    CGE_MouseMove(kMiddle, kMiddle);
    CGE_MouseMove(kSide - 1, kMiddle);
    const QVector3D turned = Direction();
    EXPECT_GT(turned.x(), 0.3f);
    EXPECT_EQ(TakeEvents(kEngineEventWarpPointer).size(), 1u);
    CGE_MouseMove(kMiddle, kMiddle);
    EXPECT_EQ(Direction(), turned);
}

TEST_F(EngineNavigation, ClicksReachLinksAndSoundsThatCanBeSeen)
{
    Write("bell.wav", "no sound");
    LoadRoom(R"(Anchor {url "file://D:\\docs\\a.pdf" parameter "target=_blank" children )" +
             Block({-5, 0, -3}, {5, 3, -2}) +
             "} Group {children [DEF T TouchSensor {} Sound {source DEF S AudioClip {url \"bell.wav\"}}" +
             Block({-5, 0, 9}, {5, 3, 10}) + "]} ROUTE T.touchTime TO S.startTime");
    Look({3, 1.6f, 2}, m_ahead);
    Drag({}, kEngineButtonLeft);
    Look({0, 1.6f, 2}, m_ahead);
    Drag({8, 0}, kEngineButtonLeft);
    EXPECT_TRUE(TakeEvents(kEngineEventOpenLink).empty()) << "Neither through a wall nor by a drag";

    CGE_MouseMove(kMiddle, kMiddle);
    EXPECT_EQ(TakeEvents(kEngineEventCursor).back().First, kEngineCursorHand);
    Drag({}, kEngineButtonLeft);
    const auto links = TakeEvents(kEngineEventOpenLink);
    ASSERT_EQ(links.size(), 1u);
    EXPECT_EQ(links[0].Text, R"(file://D:\docs\a.pdf)");

    Look({0, 1.6f, 2}, -m_ahead);
    Drag({}, kEngineButtonLeft);
    EXPECT_TRUE(QTest::qWaitFor([] { return TakeWarnings().find("bell.wav: the sound") != std::string::npos; }, 20000));
}

} // namespace
