// The operations of the subsystems on top of the database layer: each
// forwards to its subsystem's registered service, or raises internal error 11
// naming itself while none is registered.
#include "data/database/TYClass_Database.h"

// Generates the TYClass_Database members that belong to other subsystems, so no body is written by
// hand. Every subsystem's member list is expanded with QUARVO_SEAM_FORWARD, which defines one
// member per entry and passes the call, with the database itself as first argument, to the
// same-named method of the service.
#define QUARVO_SEAM_WITH_THIS(...) (*this __VA_OPT__(, ) __VA_ARGS__)
// Args comes with its own parentheses and so completes the macro call: (A, B) becomes (*this, A,
// B), and () becomes (*this), as __VA_OPT__ then drops the comma.
#define QUARVO_SEAM_FORWARD(Result, Name, Params, Args)                                                      \
    Result TYClass_Database::Name Params                                                                     \
    {                                                                                                        \
        return RequireQuarvoDatabaseServices<QUARVO_SEAM_SERVICE>(#Name).Name QUARVO_SEAM_WITH_THIS Args;    \
    }

// Read when the list below is expanded, so it must be set before each list.
#define QUARVO_SEAM_SERVICE IQuarvoObjectTypeServices
QUARVO_OBJECTTYPE_DATABASE_MEMBERS(QUARVO_SEAM_FORWARD)
#undef QUARVO_SEAM_SERVICE

#define QUARVO_SEAM_SERVICE IQuarvoConfigEditorServices
QUARVO_CONFIGEDITOR_DATABASE_MEMBERS(QUARVO_SEAM_FORWARD)
#undef QUARVO_SEAM_SERVICE

#define QUARVO_SEAM_SERVICE IQuarvoDictionaryServices
QUARVO_DICTIONARY_DATABASE_MEMBERS(QUARVO_SEAM_FORWARD)
#undef QUARVO_SEAM_SERVICE

#define QUARVO_SEAM_SERVICE IQuarvoObjectServices
QUARVO_OBJECT_DATABASE_MEMBERS(QUARVO_SEAM_FORWARD)
#undef QUARVO_SEAM_SERVICE

#define QUARVO_SEAM_SERVICE IQuarvoQueryServices
QUARVO_QUERY_DATABASE_MEMBERS(QUARVO_SEAM_FORWARD)
#undef QUARVO_SEAM_SERVICE

#define QUARVO_SEAM_SERVICE IQuarvoMeasurementServices
QUARVO_MEASUREMENT_DATABASE_MEMBERS(QUARVO_SEAM_FORWARD)
#undef QUARVO_SEAM_SERVICE

#define QUARVO_SEAM_SERVICE IQuarvoDocumentServices
QUARVO_DOCUMENT_DATABASE_MEMBERS(QUARVO_SEAM_FORWARD)
#undef QUARVO_SEAM_SERVICE

#undef QUARVO_SEAM_FORWARD
#undef QUARVO_SEAM_WITH_THIS
