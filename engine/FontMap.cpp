#include "engine/FontMap.h"

#include <QFont>

namespace pelmora::engine {

void InstallFontSubstitutions()
{
    QFont::insertSubstitution(QStringLiteral("Book Antiqua"), QStringLiteral("P052"));
    QFont::insertSubstitution(QStringLiteral("Verdana"), QStringLiteral("DejaVu Sans"));
    QFont::insertSubstitution(QStringLiteral("Lucida Sans Unicode"), QStringLiteral("DejaVu Sans"));
}

} // namespace pelmora::engine
