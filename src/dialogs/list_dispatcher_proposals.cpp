// clsList::SHOW4: the proposals dialog. It checks nothing itself: the main menu refuses the
// command below adventurer rank 1.

#include "dialogs/list_dispatcher.h"
#include "dialogs/proposal_dialog.h"

namespace ruvo {

void clsList::SHOW4() {
    frmProposal dialog(context_.root, context_.services, context_.session.People());
    dialog.Show();
}

}  // namespace ruvo
