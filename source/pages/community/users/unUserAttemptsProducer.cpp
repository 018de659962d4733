#include "pages/community/users/unUserAttemptsProducer.h"

namespace velmarion {

void TUserAttemptsProducer::Serve() {
  if (!IsGet()) return;

  const bool loaded = RequireSignIn() && ReadId("aid", Author.FID) && Step(Executor.UserGetByID(Author)) &&
                      RequireOwner(Author.FID) &&
                      Step(Executor.AttemptSelectByAIDSortIDD_R(Author, AllRows, Table.Attempts)) && Table.LoadLinks();
  if (!loaded) return ReportPageError(*this);
  Table.UserOrder = ReadContext("us", TListContext::UsersByAccepts);
  Render(FragmentTemplate);
}

}  // namespace velmarion
