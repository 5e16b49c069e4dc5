// The body of a graphic file (a document or a layout list) read by its
// version: the one sequence both loaders follow after their header.
#pragma once

#include <QString>
#include <QtGlobal>

#include <functional>
#include <memory>

class TQuarvoStream;
class TSObject;

// The body of version Hi.Lo, the stream's header at Start. Up to 0.15 the
// older program generation's object, read from Start with single-byte texts
// (it reads the header itself), goes to ConvertOlder; without one (no
// converter installed) the load fails with NoConverterText. 0.16 is read by
// LoadCurrent with single-byte texts, later versions with UTF-16 texts. The
// readers see the file's version as theirs while the body is read
// (TYClass_Graphic::LoadingStreamVersion). Any error of the body is raised
// again with the bad-block line 1631 (category 10).
void LoadGraphicFileBody(TQuarvoStream& S, qint64 Start, quint8 Hi, quint8 Lo, const QString& NoConverterText,
                         const std::function<void(std::unique_ptr<TSObject> Older)>& ConvertOlder,
                         const std::function<void()>& LoadCurrent);
