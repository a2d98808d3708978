# Names shared by the packaging rules and their tests.

# One base name for the desktop file, the icon and the metainfo, as desktop environments and
# software centres find them by it. example.org belongs to nobody, so the id claims no one's domain.
set(KEPLER_APP_ID org.example.kepleranimation)

# The icon is rendered from its SVG at these pixel sizes, for the window and the hicolor theme.
set(KEPLER_ICON_SIZES 16 24 32 48 64 128 256)
