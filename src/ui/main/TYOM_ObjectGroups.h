// The object groups' part of deleting objects: a deleted object (or every
// object of a deleted project) leaves the stored groups of its project and
// of the database. The objects access asks for it through its group service;
// the program installs this one, which keeps the groups in the query
// definitions.
#pragma once

void InstallQuarvoObjectGroups();
void UninstallQuarvoObjectGroups();
