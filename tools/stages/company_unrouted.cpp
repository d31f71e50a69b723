/*
 * Puts up company screens that the game's own controls do not lead to. Each stage prepares another
 * stage by name, loads a scene that suits the screen, and then, where the scene is not itself the
 * goal, adds the controller to the scene's root by hand. State such as temp and temp_bool, which
 * the screens share, is set here in place of a control that would do it.
 */
#include "company_products/screens/brand_card.h"
#include "company_products/screens/brand_picker.h"
#include "company_products/screens/project_card.h"
#include "company_staff/screens/hiring.h"
#include "stages/stage.h"

namespace stages {
namespace {

using namespace company;

const Stage kUnrouted("unrouted-cards", app::GameKind::kCompany,
                      "the project box and then the brand summary, which no control opens", [](app::Program& program) {
                        prepare("grown-company", program);
                        CompanyGame& game = program.company;
                        program.scenes.load("Teams");
                        engine::Scene& scene = program.scenes.scene();
                        auto& host = scene.add<initialize_brand_list_game>(scene.root(), game);
                        // temp holds the id of the first project in production, and is set before
                        // the project box is added.
                        game.state.temp = game.state.my_games.nth_id(0);
                        auto& box = scene.add<GameInfo>(scene.root(), game);
                        // temp is used again for the brand's id, so the box is destroyed before
                        // the value changes. The callback runs after this function has returned;
                        // it keeps references to the box and the game state, not to locals.
                        host.after(1, [&box, &state = game.state] {
                          box.destroy();
                          state.temp = state.my_brands.nth_id(0);
                          state.temp_bool = true;
                        });
                      });

const Stage kBrandPicker("brand-picker", app::GameKind::kCompany, "the brands beside the staff, which no control opens",
                         [](app::Program& program) {
                           prepare("grown-company", program);
                           GameManager& state = program.company.state;
                           // Replaces the staff table with the people who are free, so those
                           // working in teams are gone from it for the rest of this game.
                           state.my_employers = table_of(
                               records_if(state.my_employers, [](const Employers& each) { return each.free; }));
                           program.scenes.load("Games_List");
                           engine::Scene& scene = program.scenes.scene();
                           scene.add<initialize_brand_creategame>(scene.root(), program.company);
                           state.temp_bool = true;
                         });

const Stage kDirectHire("direct-hire", app::GameKind::kCompany, "the hiring scene that no control opens",
                        [](app::Program& program) {
                          // The prepared stage ends in the "Message" scene, and the load that
                          // follows replaces it.
                          prepare("new-company", program);
                          program.scenes.load("Employers");
                        });

// The monkey leaves this stage out of a game's turns by its name, so a new name has to be entered
// there as well.
const Stage kStaffRoll("staff-roll", app::GameKind::kCompany, "the plain staff list that no screen opens",
                       [](app::Program& program) {
                         prepare("grown-company", program);
                         program.scenes.load("Employers");
                         engine::Scene& scene = program.scenes.scene();
                         // The number of people is passed once, as the list is made, so the staff
                         // must be complete by then.
                         scene.add<DynamicHeightTableViewController_myemployers>(
                             scene.root(), program.company, program.company.state.my_employers.size());
                       });

}  // namespace
}  // namespace stages
