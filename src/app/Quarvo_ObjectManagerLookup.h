#pragma once
// The object frame's binding frame lists the locations of its project from
// the object manager's tree, which the frames' library does not link: the
// program installs the lookup here.
void InstallQuarvoObjectManagerLookup();
