# What names and marks the program wherever it is installed: read by the build once, before
# anything else, and written into every file that states it.

# One base name for the desktop file, the icon and the metainfo, as desktop environments and
# software centres find them by it. example.org belongs to nobody, so the id claims no one's domain.
set(KEPLER_APP_ID org.example.kepleranimation)

# The icon is rendered from its SVG at these pixel sizes, for the window and the hicolor theme.
set(KEPLER_ICON_SIZES 16 24 32 48 64 128 256)

# The program's name where menus, software centres, installers and the browser show it.
set(KEPLER_APP_NAME "Animation zur Keplerschen Gleichung")

# The window's background in the standard palette: the page's browser bar and an installed app's
# splash screen take it on.
set(KEPLER_THEME_COLOUR "#400000")
