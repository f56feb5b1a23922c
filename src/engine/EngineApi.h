#pragma once

/// The plain C interface of the 3D engine library.
///
/// There is one engine per process, used from the GUI thread. Texts and paths are UTF-8. Sizes and positions are in
/// device pixels, counted from the lower left corner. While the engine is closed every function does nothing and
/// answers 0, or -1 where stated.
///
/// Controls:
///
/// |                 | walk and fly                           | examine                       |
/// |-----------------|----------------------------------------|-------------------------------|
/// | left button     | hold and pull to go and turn           | orbit; with Shift, pan        |
/// | right button    | look around                            | zoom                          |
/// | middle button   | step sideways, and up or down (fly)    | pan                           |
/// | wheel, pinch    | forward and back                       | zoom                          |
/// | one finger      | look around                            | orbit                         |
/// | two fingers     | as the middle button                   | pan                           |
/// | arrow keys      | go and turn; Shift runs                | orbit                         |
/// | W, S and A, D   | go, and step sideways                  | zoom, and pan                 |
/// | Page Up, Down   | look up and down                       | zoom                          |
/// | Space, C        | rise and sink (fly)                    | pan up and down               |
///
/// A left click on a linked object reports the link, and one on a sound object plays its clip.

#define VX_ENGINE_API __attribute__((visibility("default")))

#ifdef __cplusplus
extern "C" {
#endif

enum EVxEngineOpenFlag {
    kEngineOpenWithWarnings = 1, ///< Report warnings through the callback.
    kEngineOpenForDrawing = 2,   ///< Draw with the current OpenGL context. Without it scenes can only be measured.
};

enum EVxEngineEvent {
    kEngineEventRedraw = 0,            ///< The picture is out of date.
    kEngineEventCursor = 1,            ///< The first value is an `EVxEngineCursor`.
    kEngineEventNavigationChanged = 2, ///< The first value is an `EVxEngineNavigation`.
    kEngineEventWarpPointer = 3,       ///< The values are the x and y to put the pointer at.
    kEngineEventWarning = 4,           ///< The text is for the log.
    kEngineEventOpenLink = 5,          ///< The text is the address of a clicked link, as the scene gives it.
    /// A model is left out, as a warning also says, for having more triangles than one model may have: the first
    /// value is that bound, the text the model's type. Told after the scene is loaded, once for each such model.
    kEngineEventModelTooLarge = 6,
};

/// The most triangles that one model (an instance of a prototype, or an inlined file) may have.
enum { kMostModelTriangles = 150000 };

enum EVxEngineCursor {
    kEngineCursorArrow = 0,
    kEngineCursorWait = 1,
    kEngineCursorHand = 2,
    kEngineCursorText = 3,
    kEngineCursorBlank = 4,
};

/// The last two behave alike; they stand for the scene's types "EXAMINE" and "ARCHITECTURE".
enum EVxEngineNavigation {
    kEngineNavigationWalk = 0,
    kEngineNavigationFly = 1,
    kEngineNavigationExamine = 2,
    kEngineNavigationTurntable = 3,
};

enum EVxEngineVariable {
    kEngineVariableWalkingEffect = 0,
    kEngineVariableSoftShadows = 1,
    kEngineVariableMouseLook = 2,
    kEngineVariableAimAtCentre = 3,  ///< Clicks hit what is in the middle of the view.
    kEngineVariableCameraMoving = 4, ///< Read only: an animated move is under way.
    kEngineVariableMovieCapture = 6, ///< Only `CGE_IncreaseSceneTime` lets time pass.
    kEngineVariableStoredAtStart = 7,
    kEngineVariableStoredToggle = 8,
    kEngineVariableOcclusionCulling = 9, ///< Leave out what is hidden or too small to be seen.
    kEngineVariableTransparentBackground = 10,
    kEngineVariableDrawingThreads = 11, ///< Strips of a picture drawn side by side on threads of their own; 0 chooses.
    kEngineVariableCount
};

enum EVxEngineButton { kEngineButtonLeft = 1, kEngineButtonRight = 2, kEngineButtonMiddle = 4 };

/// The keys that the engine acts on, besides the letters, whose codes are their ASCII capitals.
enum EVxEngineKey {
    kEngineKeyShift = 16,
    kEngineKeySpace = 32,
    kEngineKeyPageUp = 33,
    kEngineKeyPageDown = 34,
    kEngineKeyLeft = 37,
    kEngineKeyUp = 38,
    kEngineKeyRight = 39,
    kEngineKeyDown = 40,
};

/// Receives an `EVxEngineEvent` and answers whether it was handled. It must not close the engine.
typedef int (*VxEngineCallback)(int event, int first, int second, const char* text);

/// Starts the engine afresh. Answers 0 when it is to draw and there is no current context of OpenGL 2.1 or later.
/// The engine keeps no settings, so the folder is not used.
VX_ENGINE_API int CGE_Open(unsigned flags, int width, int height, const char* configurationFolder);
VX_ENGINE_API void CGE_Close(void);
VX_ENGINE_API void CGE_SetLibraryCallbackProc(VxEngineCallback callback);
VX_ENGINE_API void CGE_SetUserInterface(int touchMode, int dotsPerInch);
VX_ENGINE_API void CGE_GetOpenGLInformation(char* buffer, int bufferSize);

/// Replaces the scene and goes to its first viewpoint. Answers 0 when the file itself could not be read to its end;
/// a model or picture that fails only gives a warning.
VX_ENGINE_API int CGE_LoadSceneFromFile(const char* path);
/// Answers 0, with all six values 0, when the scene holds no geometry.
VX_ENGINE_API int CGE_GetBoundingBox(float* minX, float* maxX, float* minY, float* maxY, float* minZ, float* maxZ);
/// Sets "direction" or "projectionLocation" of the light with that DEF name; nothing else in a scene can change.
VX_ENGINE_API void CGE_SetNodeFieldValue(const char* node, const char* field, float x, float y, float z, float w);

VX_ENGINE_API void CGE_Resize(int width, int height);
/// Draws into the bound framebuffer; the context given to `CGE_Open` must be current.
VX_ENGINE_API void CGE_Render(void);
/// Draws off screen, whichever context is current, in the format of the file's extension. Answers 0 on failure, and
/// then leaves the file as it was.
VX_ENGINE_API int CGE_SaveScreenshotToFile(const char* path);
/// Lets the time since the last call pass. Costs next to nothing while the camera stands still.
VX_ENGINE_API void CGE_Update(void);
VX_ENGINE_API void CGE_IncreaseSceneTime(float seconds);

VX_ENGINE_API int CGE_GetViewpointsCount(void);
VX_ENGINE_API void CGE_GetViewpointName(int index, char* buffer, int bufferSize);
/// An animated move takes one second of scene time. The viewpoint's navigation type applies at once.
VX_ENGINE_API void CGE_MoveToViewpoint(int index, int animated);
VX_ENGINE_API void CGE_AddViewpointFromCurrentView(const char* name);
VX_ENGINE_API void CGE_GetViewCoords(float* posX, float* posY, float* posZ, float* dirX, float* dirY, float* dirZ,
                                     float* upX, float* upY, float* upZ, float* gravityUpX, float* gravityUpY,
                                     float* gravityUpZ);
/// The horizon always stays level and gravity always pulls along -y.
VX_ENGINE_API void CGE_MoveViewToCoords(float posX, float posY, float posZ, float dirX, float dirY, float dirZ,
                                        float upX, float upY, float upZ, float gravityUpX, float gravityUpY,
                                        float gravityUpZ, int animated);
VX_ENGINE_API int CGE_GetNavigationType(void);
VX_ENGINE_API void CGE_SetNavigationType(int type);

VX_ENGINE_API void CGE_SetVariableInt(int variable, int value);
/// Answers -1 for an unknown variable and while the engine is closed.
VX_ENGINE_API int CGE_GetVariableInt(int variable);

VX_ENGINE_API void CGE_MouseDown(int x, int y, int button);
/// Wanted also while no button is down, for the cursor and for mouse look.
VX_ENGINE_API void CGE_MouseMove(int x, int y);
VX_ENGINE_API void CGE_MouseUp(int x, int y, int button);
/// Notches are positive away from the user.
VX_ENGINE_API void CGE_MouseWheel(float notches);
/// One step of a two-finger gesture: the factor by which the fingers spread and the way their middle went.
VX_ENGINE_API void CGE_Pinch(float scale, float deltaX, float deltaY);
VX_ENGINE_API void CGE_KeyDown(int key);
VX_ENGINE_API void CGE_KeyUp(int key);
/// Lets go of every key and button, for when the window loses the focus.
VX_ENGINE_API void CGE_ReleaseInput(void);

#ifdef __cplusplus
}
#endif
