// The name dialog behind a map's layer-group operations: the map asks for a
// group name through its OnAskGroupName, and the map window lets the name
// dialog answer.
#pragma once

class TYClass_RUZA_Map;

// Sets the map's OnAskGroupName to the modal name dialog (the caption's
// message, the proposed name selected, the groups' captions refused, a name
// required, at most 100 characters).
void UseGroupNameDialog(TYClass_RUZA_Map& Map);
