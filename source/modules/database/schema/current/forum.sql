-- Forums, topics, posts and how far each user has read. Lists show the stored counts and the stored first and latest
-- posts, which the procedures keep in step.

create table DFORUM (
  FID integer not null constraint PK_DFORUM primary key,
  FTOPICSCOUNT integer not null,
  FREPLIESCOUNT integer not null,
  FNAMERU varchar(80) not null,
  FNAMEEN varchar(80) not null,
  FINFORU varchar(300) not null,
  FINFOEN varchar(300) not null
)^

create table DTOPIC (
  FID integer not null constraint PK_DTOPIC primary key,
  FFORUMID integer not null,
  FREPLIESCOUNT integer not null,
  FNAMERU varchar(120) not null,  -- room for a discussion's prefix and quotes round an 80-character name
  FNAMEEN varchar(120) not null,
  FFIRSTREPLYID integer not null,
  FFIRSTCREATED timestamp not null,
  FLASTREPLYID integer not null,
  FLASTCREATED timestamp not null
)^

create descending index DTOPIC_FID_FCR_D on DTOPIC (FFORUMID, FFIRSTCREATED, FID)^
create descending index DTOPIC_FID_LCR_D on DTOPIC (FFORUMID, FLASTCREATED, FLASTREPLYID)^

create table DTOPICREPLY (
  FID integer not null constraint PK_DTOPICREPLY primary key,
  FTOPICID integer not null,
  FFORUMID integer not null,
  FAUTHORID integer not null,
  FCREATED timestamp not null,
  FINFORU varchar(900) not null,
  FINFOEN varchar(900) not null,
  FVANISH integer not null  -- not 0: shown as hidden
)^

-- FID keeps the posts of one second in the order of their writing.
create index DTOPICREPLY_TID_CRE_A on DTOPICREPLY (FTOPICID, FCREATED, FID)^

create table DTOPICWATCH (
  FID integer not null constraint PK_DTOPICWATCH primary key,
  FTOPICID integer not null,
  FAUTHORID integer not null,
  FCHECKED timestamp not null,
  FREPLIESCOUNT integer not null,  -- posts read
  FINFAV integer not null,
  FINREC integer not null,
  FINSUB integer not null,
  FSEEQL integer not null,
  FSEEQLQRID integer not null,
  FSEEQLARID integer not null
)^

-- Unique, so that of two first visits that meet only one makes a watch.
create unique index DTOPICWATCH_TID_AID_A on DTOPICWATCH (FTOPICID, FAUTHORID)^

create sequence GTOPIC_ID^
create or alter procedure GTOPIC_GENID returns (FID integer) as
begin
  FID = gen_id(GTOPIC_ID, 1);
  suspend;
end^

create sequence GTOPICREPLY_ID^
create or alter procedure GTOPICREPLY_GENID returns (FID integer) as
begin
  FID = gen_id(GTOPICREPLY_ID, 1);
  suspend;
end^

create sequence GTOPICWATCH_ID^
create or alter procedure GTOPICWATCH_GENID returns (FID integer) as
begin
  FID = gen_id(GTOPICWATCH_ID, 1);
  suspend;
end^

create or alter procedure DTOPIC_CREATE (IN_ID integer, IN_FORUMID integer, IN_NAMERU varchar(120),
    IN_NAMEEN varchar(120)) as
begin
  insert into DTOPIC (FID, FFORUMID, FREPLIESCOUNT, FNAMERU, FNAMEEN, FFIRSTREPLYID, FFIRSTCREATED, FLASTREPLYID,
      FLASTCREATED)
  values (:IN_ID, :IN_FORUMID, 0, :IN_NAMERU, :IN_NAMEEN, 0, current_timestamp(0), 0, current_timestamp(0));
  update DFORUM set FTOPICSCOUNT = FTOPICSCOUNT + 1 where FID = :IN_FORUMID;
end^

-- A topic that moves takes its posts and its share of the counts along.
create or alter procedure DTOPIC_PROPS (IN_ID integer, IN_FORUMID integer, IN_NAMERU varchar(120),
    IN_NAMEEN varchar(120)) as
  declare OLD_FORUMID integer;
  declare REPLIES integer;
begin
  update DTOPIC set FFORUMID = :IN_FORUMID, FNAMERU = :IN_NAMERU, FNAMEEN = :IN_NAMEEN where FID = :IN_ID
  returning old.FFORUMID, FREPLIESCOUNT into :OLD_FORUMID, :REPLIES;
  if (OLD_FORUMID <> IN_FORUMID) then begin
    update DTOPICREPLY set FFORUMID = :IN_FORUMID where FTOPICID = :IN_ID;
    update DFORUM set FTOPICSCOUNT = FTOPICSCOUNT - 1, FREPLIESCOUNT = FREPLIESCOUNT - :REPLIES
    where FID = :OLD_FORUMID;
    update DFORUM set FTOPICSCOUNT = FTOPICSCOUNT + 1, FREPLIESCOUNT = FREPLIESCOUNT + :REPLIES
    where FID = :IN_FORUMID;
  end
end^

-- The two deletions count by what the deleted row held, not by what the caller read earlier: the topic may have moved
-- or been answered since, or be gone already.
create or alter procedure DTOPIC_DELETE (IN_ID integer, IN_FORUMID integer) as
  declare FORUMID integer;
  declare REPLIES integer;
begin
  delete from DTOPIC where FID = :IN_ID returning FFORUMID, FREPLIESCOUNT into :FORUMID, :REPLIES;
  delete from DTOPICREPLY where FTOPICID = :IN_ID;
  delete from DTOPICWATCH where FTOPICID = :IN_ID;
  update DFORUM set FTOPICSCOUNT = FTOPICSCOUNT - 1, FREPLIESCOUNT = FREPLIESCOUNT - :REPLIES where FID = :FORUMID;
end^

create or alter procedure DTOPICREPLY_DELETE (IN_ID integer, IN_TOPICID integer, IN_FORUMID integer,
    IN_AUTHORID integer) as
  declare TOPICID integer;
  declare FORUMID integer;
  declare FIRSTID integer = 0;
  declare FIRSTCREATED timestamp;
  declare LASTID integer = 0;
  declare LASTCREATED timestamp;
begin
  delete from DTOPICREPLY where FID = :IN_ID returning FTOPICID, FFORUMID into :TOPICID, :FORUMID;
  select first 1 FID, FCREATED from DTOPICREPLY where FTOPICID = :TOPICID order by FCREATED, FID
  into :FIRSTID, :FIRSTCREATED;
  select first 1 FID, FCREATED from DTOPICREPLY where FTOPICID = :TOPICID order by FCREATED desc, FID desc
  into :LASTID, :LASTCREATED;
  update DTOPIC set FREPLIESCOUNT = FREPLIESCOUNT - 1,
      FFIRSTREPLYID = :FIRSTID, FFIRSTCREATED = coalesce(:FIRSTCREATED, FFIRSTCREATED),
      FLASTREPLYID = :LASTID, FLASTCREATED = coalesce(:LASTCREATED, FLASTCREATED)
  where FID = :TOPICID;
  update DFORUM set FREPLIESCOUNT = FREPLIESCOUNT - 1 where FID = :FORUMID;
end^

create or alter procedure DTOPICREPLY_CREATE (IN_ID integer, IN_TOPICID integer, IN_FORUMID integer,
    IN_AUTHORID integer, IN_CREATED timestamp, IN_INFORU varchar(900), IN_INFOEN varchar(900), IN_VANISH integer) as
begin
  insert into DTOPICREPLY (FID, FTOPICID, FFORUMID, FAUTHORID, FCREATED, FINFORU, FINFOEN, FVANISH)
  values (:IN_ID, :IN_TOPICID, :IN_FORUMID, :IN_AUTHORID, :IN_CREATED, :IN_INFORU, :IN_INFOEN, :IN_VANISH);
  update DTOPIC set FFIRSTREPLYID = :IN_ID, FFIRSTCREATED = :IN_CREATED where FID = :IN_TOPICID and FREPLIESCOUNT = 0;
  update DTOPIC set FREPLIESCOUNT = FREPLIESCOUNT + 1, FLASTREPLYID = :IN_ID, FLASTCREATED = :IN_CREATED
  where FID = :IN_TOPICID;
  update DFORUM set FREPLIESCOUNT = FREPLIESCOUNT + 1 where FID = :IN_FORUMID;
end^

create or alter procedure DTOPICWATCH_CREATE (IN_ID integer, IN_TOPICID integer, IN_AUTHORID integer,
    IN_CHECKED timestamp, IN_REPLIESCOUNT integer, IN_INFAV integer, IN_INREC integer, IN_INSUB integer) as
begin
  insert into DTOPICWATCH (FID, FTOPICID, FAUTHORID, FCHECKED, FREPLIESCOUNT, FINFAV, FINREC, FINSUB, FSEEQL,
      FSEEQLQRID, FSEEQLARID)
  values (:IN_ID, :IN_TOPICID, :IN_AUTHORID, :IN_CHECKED, :IN_REPLIESCOUNT, :IN_INFAV, :IN_INREC, :IN_INSUB, 0, 0, 0);
end^
