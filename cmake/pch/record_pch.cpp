// Anchor of the precompiled header that the record area libraries share.
