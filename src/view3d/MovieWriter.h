#pragma once

#include "view3d/AviFile.h"

#include <optional>

class QWidget;

/// Makes an AVI movie of pictures, and does all the asking and reporting that goes with it.
class CVxMovieWriter {
public:
    CVxMovieWriter(int framesPerSecond, QWidget* parent) : m_framesPerSecond(framesPerSecond), m_parent(parent) {}

    /// Asks for the file and the codec. False when cancelled or, after a message, when the file cannot be made.
    [[nodiscard]] bool Start();
    /// False when the movie must end; Release then says why.
    [[nodiscard]] bool AddFrame(const CVxString& picturePath);
    /// Keeps the frames so far as a playable movie, if there are any and they could be written.
    void Release();

private:
    const int m_framesPerSecond;
    QWidget* const m_parent;
    CVxString m_path;
    std::optional<CVxAviFile> m_file;
    CVxAviFile::Result m_lastResult = CVxAviFile::Result::Added;
};
