#pragma once

#include "foundation/text/String.h"

#include <QVariant>

#include <memory>
#include <optional>

class QWidget;

/// An ActiveX control that lies in a widget of ours for as long as it lives. Its calls may throw.
class IVxActiveXControl {
public:
    virtual ~IVxActiveXControl() = default;
    virtual void DynamicCall(const char* signature, const QVariant& argument) = 0;
};

enum class EVxRegistryRoot { CurrentUser, LocalMachine };

/// What the platform offers for showing scenes in other viewers. The default bodies are those of a desktop without
/// ActiveX and without a registry.
class IVxViewerHost {
public:
    virtual ~IVxViewerHost() = default;

    /// Null when no such control is installed. May throw.
    virtual std::unique_ptr<IVxActiveXControl> CreateControl(const QString& /*classId*/, QWidget* /*container*/)
    {
        return nullptr;
    }
    virtual bool HasRegistryKey(EVxRegistryRoot /*root*/, const QString& /*key*/) { return false; }
    /// These two are for the current user's 32-bit numbers.
    virtual std::optional<uint32_t> ReadRegistryNumber(const QString& /*key*/, const QString& /*name*/) { return {}; }
    virtual void WriteRegistryNumber(const QString& /*key*/, const QString& /*name*/, uint32_t /*value*/) {}
    virtual bool HasProgramFor(const CVxString& path);
};

/// The registered host, or one with the default bodies while there is none.
[[nodiscard]] IVxViewerHost& GetViewerHost();
/// `host` is not owned; null brings back the default.
void SetViewerHost(IVxViewerHost* host);

/// Whether a VRML plug-in is installed, or the desktop has a program for files like `sampleScene`. Switches off a
/// renderer hint of the first plug-in on the way.
[[nodiscard]] bool DetectVrmlPlugin(const CVxString& sampleScene);
