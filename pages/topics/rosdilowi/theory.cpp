#include "app/registry.h"
#include "pages/topics/rosdilowi/rosdilowi.h"

using namespace Qt::StringLiterals;

namespace pages::topics::rosdilowi {

void registerTheory(app::Registry& r)
{
    r.add(u"Odnoridni"_s, odnoridni);
    r.add(u"Wstawni"_s, wstawni);
    r.add(u"Swertanna"_s, swertanna);
    r.add(u"Prama_mowa"_s, pramaMowa);
    r.add(u"Ture"_s, ture);
}

} // namespace pages::topics::rosdilowi
