// The persistent classes of the publications bound to their IDs of the class
// ID table; the start-up adds the routine to the classes group.
#pragma once

// Registers the publication classes (1181-1187, 1189, 1193, 1315, 1705) and
// the SQL command and parameter classes (1190-1192, 1443-1447), and names the
// frame keys of the parameter values and of the SQL step's run-time
// settings; a class already registered is left as it is.
void RegisterQuarvoPublicationsClasses();
// Adds RegisterQuarvoPublicationsClasses to the classes group (once).
void AddQuarvoPublicationsClassRegistration();
