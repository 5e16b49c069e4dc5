#include "graphics/document/Quarvo_GraphicFileBody.h"

#include "core/EQuarvoError.h"
#include "core/TQuarvoStream.h"
#include "core/legacy/TSObject.h"
#include "graphics/document/TYClass_Graphic.h"

void LoadGraphicFileBody(TQuarvoStream& S, qint64 Start, quint8 Hi, quint8 Lo, const QString& NoConverterText,
                         const std::function<void(std::unique_ptr<TSObject> Older)>& ConvertOlder,
                         const std::function<void()>& LoadCurrent)
{
    try {
        TYClass_Graphic::TLoadingVersionScope version(Hi, Lo);
        if (Hi == 0 && Lo <= 15) {
            if (!ConvertOlder) throw EQuarvoError::CreateStr(NoConverterText, EC_DataStructureError);
            // The old form is one object whose stream ID is the header's old
            // class ID: it reads the header itself. A broken file fails here,
            // before the target is touched.
            TStreamStringEncodingGuard ansi(sse_SystemAnsi);
            S.SetPosition(Start);
            ConvertOlder(S.Get());
        } else {
            TStreamStringEncodingGuard texts(Hi == 0 && Lo == 16 ? sse_SystemAnsi : sse_UTF16);
            LoadCurrent();
        }
    } catch (...) {
        ReRaiseQuarvoErrorRes(std::current_exception(), 1, 1631, {}, EC_DataStructureError);
    }
}
