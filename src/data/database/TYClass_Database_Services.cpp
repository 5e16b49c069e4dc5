// The operations of the subsystems on top of the database layer: each
// forwards to its subsystem's registered service, or raises internal error 11
// naming itself while none is registered.
#include "data/database/TYClass_Database.h"

#define QUARVO_SEAM_WITH_THIS(...) (*this __VA_OPT__(, ) __VA_ARGS__)
#define QUARVO_SEAM_FORWARD(Result, Name, Params, Args)                                                      \
    Result TYClass_Database::Name Params                                                                     \
    {                                                                                                        \
        return RequireQuarvoDatabaseServices<QUARVO_SEAM_SERVICE>(#Name).Name QUARVO_SEAM_WITH_THIS Args;    \
    }

#define QUARVO_SEAM_SERVICE IQuarvoObjectTypeServices
QUARVO_OBJECTTYPE_SEAMS(QUARVO_SEAM_FORWARD)
#undef QUARVO_SEAM_SERVICE

#define QUARVO_SEAM_SERVICE IQuarvoConfigEditorServices
QUARVO_CONFIGEDITOR_SEAMS(QUARVO_SEAM_FORWARD)
#undef QUARVO_SEAM_SERVICE

#define QUARVO_SEAM_SERVICE IQuarvoDictionaryServices
QUARVO_DICTIONARY_SEAMS(QUARVO_SEAM_FORWARD)
#undef QUARVO_SEAM_SERVICE

#define QUARVO_SEAM_SERVICE IQuarvoObjectServices
QUARVO_OBJECT_SEAMS(QUARVO_SEAM_FORWARD)
#undef QUARVO_SEAM_SERVICE

#define QUARVO_SEAM_SERVICE IQuarvoQueryServices
QUARVO_QUERY_SEAMS(QUARVO_SEAM_FORWARD)
#undef QUARVO_SEAM_SERVICE

#define QUARVO_SEAM_SERVICE IQuarvoMeasurementServices
QUARVO_MEASUREMENT_SEAMS(QUARVO_SEAM_FORWARD)
#undef QUARVO_SEAM_SERVICE

#define QUARVO_SEAM_SERVICE IQuarvoDocumentServices
QUARVO_DOCUMENT_SEAMS(QUARVO_SEAM_FORWARD)
#undef QUARVO_SEAM_SERVICE

#undef QUARVO_SEAM_FORWARD
#undef QUARVO_SEAM_WITH_THIS
