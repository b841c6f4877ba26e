#include "app/registry.h"
#include "pages/topics/rosdilowi/rosdilowi.h"

using namespace Qt::StringLiterals;

namespace pages::topics::rosdilowi {

void registerTheory(app::Registry& r)
{
    r.add(u"Ture"_s, ture);
}

} // namespace pages::topics::rosdilowi
