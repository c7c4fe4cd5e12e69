// Anchor of the resource object library; the resources themselves come from
// the .qrc files in res/.
