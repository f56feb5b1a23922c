#include "engine/EngineApi.h"

#include "engine/Engine.h"

#include <cmath>
#include <cstring>

namespace {

/// Not a smart pointer: an engine that is still open at exit must not touch OpenGL after Qt has gone.
CVxEngine* engine = nullptr;

/// Runs something that may move the camera or change the cursor, and lets the program know if it did.
template <typename Action>
void Drive(const Action& action)
{
    if (!engine)
        return;
    action();
    engine->ReportChanges();
}

template <typename... Floats>
bool AreFinite(Floats... values)
{
    return (std::isfinite(values) && ...);
}

/// Cuts a text that is too long between two characters.
void CopyText(const QString& text, char* buffer, int bufferSize)
{
    if (!buffer || bufferSize <= 0)
        return;
    const QByteArray bytes = text.toUtf8();
    int length = std::min(bytes.size(), bufferSize - 1);
    while (length > 0 && (bytes.constData()[length] & 0xC0) == 0x80)
        --length;
    std::memcpy(buffer, bytes.constData(), length);
    buffer[length] = '\0';
}

void CopyVector(const QVector3D& vector, float* x, float* y, float* z)
{
    *x = vector.x();
    *y = vector.y();
    *z = vector.z();
}

} // namespace

int CGE_Open(unsigned flags, int width, int height, const char*)
{
    CGE_Close();
    auto opened = std::make_unique<CVxEngine>(QSize(width, height), flags & kEngineOpenWithWarnings);
    if ((flags & kEngineOpenForDrawing) && !opened->AttachToCurrentContext())
        return 0;
    engine = opened.release();
    return 1;
}

void CGE_Close()
{
    delete std::exchange(engine, nullptr);
}

void CGE_SetLibraryCallbackProc(VxEngineCallback callback)
{
    if (engine)
        engine->SetCallback(callback);
}

void CGE_SetUserInterface(int touchMode, int dotsPerInch)
{
    if (engine)
        engine->Controls().SetDevice(touchMode, dotsPerInch);
}

void CGE_GetOpenGLInformation(char* buffer, int bufferSize)
{
    CopyText(engine ? engine->DescribeOpenGL() : QString(), buffer, bufferSize);
}

int CGE_LoadSceneFromFile(const char* path)
{
    bool isLoaded = false;
    Drive([&] { isLoaded = engine->Load(QString::fromUtf8(path)); });
    return isLoaded;
}

int CGE_GetBoundingBox(float* minX, float* maxX, float* minY, float* maxY, float* minZ, float* maxZ)
{
    const CVxBox bounds = engine ? engine->World().Bounds : CVxBox();
    CopyVector(bounds.IsEmpty() ? QVector3D() : bounds.Min, minX, minY, minZ);
    CopyVector(bounds.IsEmpty() ? QVector3D() : bounds.Max, maxX, maxY, maxZ);
    return !bounds.IsEmpty();
}

void CGE_SetNodeFieldValue(const char* node, const char* field, float x, float y, float z, float)
{
    if (engine && AreFinite(x, y, z))
        engine->SetLightField(QString::fromUtf8(node), QString::fromUtf8(field), {x, y, z});
}

void CGE_Resize(int width, int height)
{
    if (engine)
        engine->Resize({width, height});
}

void CGE_Render()
{
    if (engine)
        engine->Draw();
}

int CGE_SaveScreenshotToFile(const char* path)
{
    return engine && engine->SaveScreenshot(QString::fromUtf8(path));
}

void CGE_Update()
{
    Drive([] { engine->Update(); });
}

void CGE_IncreaseSceneTime(float seconds)
{
    Drive([=] { engine->AdvanceTime(seconds); });
}

int CGE_GetViewpointsCount()
{
    return engine ? int(engine->World().Viewpoints.size()) : 0;
}

void CGE_GetViewpointName(int index, char* buffer, int bufferSize)
{
    const bool exists = index >= 0 && index < CGE_GetViewpointsCount();
    CopyText(exists ? engine->World().Viewpoints[index].Name : QString(), buffer, bufferSize);
}

void CGE_MoveToViewpoint(int index, int animated)
{
    Drive([=] { engine->GoToViewpoint(index, animated); });
}

void CGE_AddViewpointFromCurrentView(const char* name)
{
    if (engine)
        engine->AddViewpoint(QString::fromUtf8(name));
}

void CGE_GetViewCoords(float* posX, float* posY, float* posZ, float* dirX, float* dirY, float* dirZ, float* upX,
                       float* upY, float* upZ, float* gravityUpX, float* gravityUpY, float* gravityUpZ)
{
    const CVxCamera camera = engine ? engine->Navigator().Camera() : CVxCamera();
    CopyVector(camera.Position, posX, posY, posZ);
    CopyVector(camera.Direction(), dirX, dirY, dirZ);
    CopyVector(camera.Up(), upX, upY, upZ);
    CopyVector(kWorldUp, gravityUpX, gravityUpY, gravityUpZ);
}

void CGE_MoveViewToCoords(float posX, float posY, float posZ, float dirX, float dirY, float dirZ, float upX, float upY,
                          float upZ, float, float, float, int animated)
{
    if (!AreFinite(posX, posY, posZ, dirX, dirY, dirZ, upX, upY, upZ))
        return;
    Drive([=] {
        CVxCamera camera = engine->Navigator().Camera();
        camera.Position = {posX, posY, posZ};
        camera.Look({dirX, dirY, dirZ}, {upX, upY, upZ});
        engine->Navigator().GoTo(camera, animated);
    });
}

int CGE_GetNavigationType()
{
    return engine ? engine->Navigator().Info().Type : 0;
}

void CGE_SetNavigationType(int type)
{
    if (type >= kEngineNavigationWalk && type <= kEngineNavigationTurntable)
        Drive([=] { engine->Navigator().SetType(EVxEngineNavigation(type)); });
}

void CGE_SetVariableInt(int variable, int value)
{
    Drive([=] { engine->SetVariable(variable, value); });
}

int CGE_GetVariableInt(int variable)
{
    return engine ? engine->Variable(variable) : -1;
}

void CGE_MouseDown(int x, int y, int button)
{
    Drive([=] { engine->Controls().Press({x, y}, button); });
}

void CGE_MouseMove(int x, int y)
{
    Drive([=] { engine->MovePointer({x, y}); });
}

void CGE_MouseUp(int x, int y, int button)
{
    Drive([=] { engine->ReleaseButton({x, y}, button); });
}

void CGE_MouseWheel(float notches)
{
    if (AreFinite(notches))
        Drive([=] { engine->Controls().Scroll(notches); });
}

void CGE_Pinch(float scale, float deltaX, float deltaY)
{
    if (AreFinite(scale, deltaX, deltaY) && scale > 0)
        Drive([=] { engine->Controls().Pinch(scale, {deltaX, deltaY}); });
}

void CGE_KeyDown(int key)
{
    if (engine)
        engine->Controls().SetKey(key, true);
}

void CGE_KeyUp(int key)
{
    if (engine)
        engine->Controls().SetKey(key, false);
}

void CGE_ReleaseInput()
{
    if (engine)
        engine->Controls().ReleaseAll();
}
