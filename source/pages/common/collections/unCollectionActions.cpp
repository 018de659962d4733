/*
 * Serves two actions on a contest, section or volume: deleting it and opening its discussion.
 * Table supplies what differs between the kinds. Each action reads the id, loads the row and ends
 * in a redirect, or in an error page when a step fails.
 */
#include "pages/common/collections/unCollectionActions.h"

#include "pages/common/collections/unDiscussion.h"

namespace velmarion {

void TCollectionDeleteProducer::Serve() {
  TCollection& collection = Table.New(Recycle);
  if (!IsGet() || !RequireAdmin() || !ReadId(Table.IdName(), collection.FID)) return;  // silent: Apache answers
  if (!RequireAnchor() || !Step(Table.GetByID(Executor, collection))) return ReportPageError(*this);

  // Every problem outside the other collections names row 0.
  if (collection.FPROBLEMSCOUNT > 0 || collection.FID == 0)
    return Redirect(Table.Kind.FirstPageUrl(collection, Language));

  if (!Step(Table.Delete(Executor, collection))) return ReportPageError(*this);
  Redirect(Table.Kind.ListUrl(Language));
}

void TCollectionDiscussProducer::Serve() {
  if (!IsGet()) return;

  TCollection& collection = Table.New(Recycle);
  TTopic& topic = *collection.DiscussTopic;
  // Each step needs the one before it. A discussion is started only when FDISCUSSID leads to no
  // topic, so later visits find the same one.
  const bool ready = ReadId(Table.IdName(), collection.FID) && Step(Table.GetByID(Executor, collection)) &&
                     LoadTopic(topic, collection.FDISCUSSID) && (topic.Loaded || StartDiscussion(collection));
  if (!ready) return ReportPageError(*this);
  RedirectToDiscussion(*this, topic);
}

bool TCollectionDiscussProducer::StartDiscussion(TCollection& collection) {
  TTopic& topic = *collection.DiscussTopic;
  if (!CreateDiscussion(*this, topic, CollectionsForumId, Table.Texts.TopicPrefix,
                        {collection.FNAMERU, collection.FNAMEEN}))
    return false;
  // The topic has its id only after it is created, so the link to it is stored last.
  collection.FDISCUSSID = topic.FID;
  return Step(Table.SetDiscussID(Executor, collection));
}

}  // namespace velmarion
