#pragma once
// The column table of every list grid: the 25 list names, each with its columns in order
// (caption, cell kind, width), registered once at start-up into the column registry that the
// grids, the list dialogs and the message dialog's list pick read from.
//
// Every check column is the first of its list and shows the image store's "チェック" strip
// (10 x 20, with its "チェックmask"); every hidden column is the "ID" holding the row's record
// number and comes last. The managers' list procedures fill each row's cells in the same order:
// cell c belongs to the column with index c + 1.

#include "controls/grid_headers.h"
#include "foundation/image_store.h"

namespace ruvo {

// Registers the check picture and the 225 columns of the 25 lists. Run once, before any grid is
// set up; the registry borrows the check pictures, so the image store must outlive it. Throws
// KeyNotFound when the image store lacks the check pictures.
void BuildListColumns(controls::clsGGVer2Headers& headers, const clsMngImage& images);

}  // namespace ruvo
