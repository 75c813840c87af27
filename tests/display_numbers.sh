# Sourced by the real-program tests that need an X display number of their
# own, far above the numbers the X servers of the other tests choose for
# themselves. The numbers come from CYBRANT_TEST_DISPLAYS, FIRST-LAST
# (600-899 unless set), so that runs side by side on one machine can be kept
# apart.
display_range=${CYBRANT_TEST_DISPLAYS:-600-899}
display_first=${display_range%%-*}
display_last=${display_range#*-}
if ! [[ "$display_first" =~ ^[0-9]+$ && "$display_last" =~ ^[0-9]+$ ]] || [ "$display_first" -gt "$display_last" ]; then
  echo "CYBRANT_TEST_DISPLAYS=$display_range is not a range FIRST-LAST of display numbers" >&2
  exit 2
fi

# random_display_number: one number of the range, at random (whether a server
# has taken it is the caller's to check).
random_display_number() {
  echo $(( display_first + RANDOM % (display_last - display_first + 1) ))
}
