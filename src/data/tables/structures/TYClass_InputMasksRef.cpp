/*
 * Supplies the display name of the node from a string resource.
 */
#include "data/tables/structures/TYClass_InputMasksRef.h"

QUARVO_CLASS_IMPL(TYClass_InputMasksRef)

QString TYClass_InputMasksRef::GetUserClassName() const
{
    return GetResString(4130);
}
