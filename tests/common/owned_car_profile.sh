# Sourced by the session scripts.

# session_folders NAME...: each NAME is set to a new folder, all of them removed when the script
# exits; a game server named by the caller's environment is not used.
session_folders() {
    sf_paths=
    for sf_name in "$@"; do
        sf_folder=$(mktemp -d)
        eval "$sf_name=\$sf_folder"
        sf_paths="$sf_paths \"\$$sf_name\""
    done
    trap "rm -rf$sf_paths" EXIT
    unset NIGHTLANE_SERVER || true
}

# owned_car_profile PROGRAM SAVE_TOOL DATA WORK [STARS]: a new profile in DATA, past the tutorial
# and the privacy alert, owning one car at STARS (1 when not given) as the first-car claim would
# leave it; WORK holds the files it writes on the way.
owned_car_profile() {
    ocp_program=$1 ocp_save_tool=$2 ocp_data=$3 ocp_work=$4 ocp_stars=${5:-1}
    # The input holds until the first screen is up (end of input quits), so the new profile is saved.
    printf 'wait for CarClaim\nwait 1\n' >"$ocp_work/idle"
    "$ocp_program" --data "$ocp_data" --frames 3000 <"$ocp_work/idle" >/dev/null 2>&1
    "$ocp_save_tool" decipher-save "$ocp_data/profile.save" "$ocp_work/profile.json"
    # A new profile already holds the starter car; an older one's garage list, which follows a
    # record's end (a car dispatch task's list follows a date), is given it.
    sed -i -e "s/},\"Cars\":\[\]/},\"Cars\":[{\"Model\":\"hatch_gt\",\"IsActive\":true,\"Stars\":$ocp_stars}]/" \
           -e "s/\"Stars\":[0-9]*,\"SlotLevels\"/\"Stars\":$ocp_stars,\"SlotLevels\"/" \
           -e 's/"ActiveCarModel":null/"ActiveCarModel":"hatch_gt"/' \
           -e 's/"IsAcceptPrivacyPolicy":false/"IsAcceptPrivacyPolicy":true/' \
           -e 's/"TutorialProgress":1,/"TutorialProgress":100000,/' "$ocp_work/profile.json"
    grep -q '"Model":"hatch_gt"' "$ocp_work/profile.json" || { echo "the profile took no car"; exit 1; }
    grep -q "\"Stars\":$ocp_stars[,}]" "$ocp_work/profile.json" || { echo "the car took no $ocp_stars stars"; exit 1; }
    rm -f "$ocp_data/profile.save.backup"
    "$ocp_save_tool" encipher-save "$ocp_work/profile.json" "$ocp_data/profile.save"
}
