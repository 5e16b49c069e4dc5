// The one source of the shared precompiled headers' targets: CMake builds a
// target's precompiled header only for a target with sources.
