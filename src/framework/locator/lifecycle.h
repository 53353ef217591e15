#pragma once

// A service implements those phases it wants to hear of; its declaration component calls them.
namespace Orvane {

struct IPreInitializable {
    virtual ~IPreInitializable() = default;
    virtual void PreInitialize() = 0;
};

struct IInitializable {
    virtual ~IInitializable() = default;
    virtual void Initialize() = 0;
};

struct ITick {
    virtual ~ITick() = default;
    virtual void Tick() = 0;
};

struct IApplicationFocus {
    virtual ~IApplicationFocus() = default;
    virtual void OnApplicationFocus(bool hasFocus) = 0;
};

struct IApplicationPause {
    virtual ~IApplicationPause() = default;
    virtual void OnApplicationPause(bool paused) = 0;
};

struct IApplicationQuit {
    virtual ~IApplicationQuit() = default;
    virtual void OnApplicationQuit() = 0;
};

struct IDisposable {
    virtual ~IDisposable() = default;
    virtual void Dispose() = 0;
};

} // namespace Orvane
