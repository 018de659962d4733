/*
 * Stores forums, topics, replies and the watches that tie an author to a topic. Single and paged
 * reads go through four constant tables; creation draws an id first, and other changes run as a
 * procedure or an update. The _NX methods fill a whole pack: they ask for each distinct key once
 * and fill the repeats through the Copy methods, which do not use the engine.
 */
#include "modules/core/entities/unForum.h"
#include "modules/database/operations/unEntityTable.h"

namespace velmarion {
namespace {

constexpr TEntityTable<TForum> Forums{
    "DFORUM", "FID, FTOPICSCOUNT, FREPLIESCOUNT, FNAMERU, FNAMEEN, FINFORU, FINFOEN", [](TForum& row) {
      return Columns(row.FID, row.FTOPICSCOUNT, row.FREPLIESCOUNT, row.FNAMERU, row.FNAMEEN, row.FINFORU, row.FINFOEN);
    }};

constexpr TEntityTable<TTopic> Topics{
    "DTOPIC",
    "FID, FFORUMID, FREPLIESCOUNT, FNAMERU, FNAMEEN, FFIRSTREPLYID, FFIRSTCREATED, FLASTREPLYID, FLASTCREATED",
    [](TTopic& row) {
      return Columns(row.FID, row.FFORUMID, row.FREPLIESCOUNT, row.FNAMERU, row.FNAMEEN, row.FFIRSTREPLYID,
                     row.FFIRSTCREATED, row.FLASTREPLYID, row.FLASTCREATED);
    }};

constexpr TEntityTable<TTopicWatch> Watches{
    "DTOPICWATCH",
    "FID, FTOPICID, FAUTHORID, FCHECKED, FREPLIESCOUNT, FINFAV, FINREC, FINSUB, FSEEQL, FSEEQLQRID, FSEEQLARID",
    [](TTopicWatch& row) {
      return Columns(row.FID, row.FTOPICID, row.FAUTHORID, row.FCHECKED, row.FREPLIESCOUNT, row.FINFAV, row.FINREC,
                     row.FINSUB, row.FSEEQL, row.FSEEQLQRID, row.FSEEQLARID);
    }};

constexpr TEntityTable<TTopicReply> Replies{
    "DTOPICREPLY", "FID, FTOPICID, FFORUMID, FAUTHORID, FCREATED, FINFORU, FINFOEN, FVANISH", [](TTopicReply& row) {
      return Columns(row.FID, row.FTOPICID, row.FFORUMID, row.FAUTHORID, row.FCREATED, row.FINFORU, row.FINFOEN,
                     row.FVANISH);
    }};

// The first mark takes the topic and the second the author, and TopicAndAuthor has to give its
// pair in the same order. Swapped, a watch on topic 3 by author 8 would be sought as topic 8 and
// author 3.
constexpr const char* ByTIDAID = "where FTOPICID = ? and FAUTHORID = ?";

std::pair<int, int> TopicAndAuthor(const TTopicWatch& watch) { return {watch.FTOPICID, watch.FAUTHORID}; }

TParameters Properties(const TTopic& topic) {
  return Parameters(topic.FID, topic.FFORUMID, topic.FNAMERU, topic.FNAMEEN);
}

// The order follows the first three marks of the update in TopicWatchSetFlags, where FID fills the
// fourth.
TParameters Flags(const TTopicWatch& watch) { return Parameters(watch.FINFAV, watch.FINREC, watch.FINSUB); }

TParameters Ids(const TTopicReply& reply) {
  return Parameters(reply.FID, reply.FTOPICID, reply.FFORUMID, reply.FAUTHORID);
}

}  // namespace

TStatus TExecutor::ForumSelect(TForumsPack& forums) { return Forums.Select(Engine, forums, Sql("order by FID")); }

TStatus TExecutor::ForumGetByID(TForum& forum) { return Forums.GetByID(Engine, forum); }

// Leaves dest alone and returns ISC_STREAM_EOF if source is null, is not loaded or has another
// FID.
TStatus TExecutor::TopicCopyByID(const TTopic* source, TTopic& dest) { return CopyIfLoaded(source, dest, IdOf); }

TStatus TExecutor::TopicSelectByFIDSortFCD_R(int forumId, TRows rows, TTopicsPack& topics) {
  // FID settles the order of topics begun at the same time; without it such a topic could appear
  // on two pages or on none. With Count 20 and Skip 40 the page holds the 41st to the 60th topic.
  return Topics.Select(Engine, topics, rows, Sql("where FFORUMID = ? order by FFIRSTCREATED desc, FID desc", forumId));
}

TStatus TExecutor::TopicSelectByFIDSortLCD_R(int forumId, TRows rows, TTopicsPack& topics) {
  return Topics.Select(Engine, topics, rows,
                       Sql("where FFORUMID = ? order by FLASTCREATED desc, FLASTREPLYID desc", forumId));
}

TStatus TExecutor::TopicGetByID(TTopic& topic) { return Topics.GetByID(Engine, topic); }

// FID must be set in each item beforehand. For ids 5, 7 and 5 the server is asked for 5 and 7, and
// the third item is then copied from the first.
TStatus TExecutor::TopicGetByID_NX(const TTopicsPack& topics) {
  return Topics.GetDistinct(Engine, topics, ByID, IdOf, TopicCopyByID);
}

TStatus TExecutor::TopicCreate(TTopic& topic) {
  return Create(Engine, topic, "GTOPIC_GENID", [&] { return Procedure("DTOPIC_CREATE", Properties(topic)); });
}

// The reply count and the first and last replies are not among Properties, so changes made to them
// in the object are not sent.
TStatus TExecutor::TopicProps(const TTopic& topic) {
  return Write(Engine, Procedure("DTOPIC_PROPS", Properties(topic)));
}

// The forum's id goes along with the topic's, so an object with nothing but FID set is not enough.
TStatus TExecutor::TopicDelete(const TTopic& topic) {
  return Write(Engine, Procedure("DTOPIC_DELETE", topic.FID, topic.FFORUMID));
}

TStatus TExecutor::TopicWatchCopyByTIDAID(const TTopicWatch* source, TTopicWatch& dest) {
  return CopyIfLoaded(source, dest, TopicAndAuthor);
}

// The topic and the author must be set by the caller; FID is filled from the row.
TStatus TExecutor::TopicWatchGetByTIDAID(TTopicWatch& watch) {
  return Watches.Get(Engine, watch, Sql(ByTIDAID, watch.FTOPICID, watch.FAUTHORID));
}

TStatus TExecutor::TopicWatchGetByTIDAID_NX(const TTopicWatchesPack& watches) {
  return Watches.GetDistinct(Engine, watches, ByTIDAID, TopicAndAuthor, TopicWatchCopyByTIDAID);
}

TStatus TExecutor::TopicWatchCreate(TTopicWatch& watch) {
  return Create(Engine, watch, "GTOPICWATCH_GENID", [&] {
    return Procedure("DTOPICWATCH_CREATE", watch.FID, watch.FTOPICID, watch.FAUTHORID, watch.FCHECKED,
                     watch.FREPLIESCOUNT, Flags(watch));
  });
}

// Zeroes the three FSEEQL columns in the row only: the object is const and keeps its old values
// until it is read again.
TStatus TExecutor::TopicWatchSetChecked(const TTopicWatch& watch) {
  return Write(Engine, Sql("update DTOPICWATCH set FCHECKED = ?, FREPLIESCOUNT = ?, "
                           "FSEEQL = 0, FSEEQLQRID = 0, FSEEQLARID = 0 where FID = ?",
                           watch.FCHECKED, watch.FREPLIESCOUNT, watch.FID));
}

TStatus TExecutor::TopicWatchSetFlags(const TTopicWatch& watch) {
  return Write(Engine,
               Sql("update DTOPICWATCH set FINFAV = ?, FINREC = ?, FINSUB = ? where FID = ?", Flags(watch), watch.FID));
}

TStatus TExecutor::TopicReplyCopyByID(const TTopicReply* source, TTopicReply& dest) {
  return CopyIfLoaded(source, dest, IdOf);
}

// Times are whole seconds; the id keeps an answer after the question that it followed within one.
TStatus TExecutor::TopicReplySelectByTIDSortCRA_R(int topicId, TRows rows, TTopicRepliesPack& replies) {
  return Replies.Select(Engine, replies, rows, Sql("where FTOPICID = ? order by FCREATED, FID", topicId));
}

TStatus TExecutor::TopicReplyGetByID(TTopicReply& reply) { return Replies.GetByID(Engine, reply); }

TStatus TExecutor::TopicReplyGetByID_NX(const TTopicRepliesPack& replies) {
  return Replies.GetDistinct(Engine, replies, ByID, IdOf, TopicReplyCopyByID);
}

// Ids is called inside the lambda because reply.FID holds the new id only once Create has drawn
// it.
TStatus TExecutor::TopicReplyCreate(TTopicReply& reply) {
  return Create(Engine, reply, "GTOPICREPLY_GENID", [&] {
    return Procedure("DTOPICREPLY_CREATE", Ids(reply), reply.FCREATED, reply.FINFORU, reply.FINFOEN, reply.FVANISH);
  });
}

// Needs all four ids of the reply, so one known only by its FID has to be loaded first.
TStatus TExecutor::TopicReplyDelete(const TTopicReply& reply) {
  return Write(Engine, Procedure("DTOPICREPLY_DELETE", Ids(reply)));
}

}  // namespace velmarion
