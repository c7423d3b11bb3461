#include "widgets/PreviewIcons.h"

// The pictures are compiled into this library; a static library has to
// register them itself.
static void RegisterPreviewPictures() { Q_INIT_RESOURCE(icons); }

namespace pelmora::widgets {

QIcon PreviewIcon(const QString& name)
{
    static const bool registered = (RegisterPreviewPictures(), true);
    (void)registered;
    return QIcon(QStringLiteral(":/icons/%1.svg").arg(name));
}

} // namespace pelmora::widgets
