-- Directives, bans, a stored number of users, and several compilers for one language.

drop table DCONFIG^
alter table DMATCH add FACTUALDATA blob sub_type 0 segment size 4096^
current DDIRECTIVE^
current DDIRECTIVE_PROPS^
current DTOPICREPLY_CREATE^

create or alter procedure DMATCH_CLEAR (IN_ID integer) as
begin
  update DMATCH set FACTUALDATA = null, FFROZENDATA = null where FID = :IN_ID;
end^

update DUSER set FMODERATED = FMODERATED - 1^
alter table DUSER add FBANNED integer, add FBANREASON varchar(80), add FROOM varchar(80), add FUINUNQ varchar(80),
    add FEMAILCODE varchar(80), add FUINCODE varchar(80)^
update DUSER set FBANNED = 0, FBANREASON = '', FROOM = '', FUINUNQ = '', FEMAILCODE = '', FUINCODE = ''^
alter table DUSER alter FBANNED set not null, alter FBANREASON set not null, alter FROOM set not null,
    alter FUINUNQ set not null, alter FEMAILCODE set not null, alter FUINCODE set not null^
current DUSER_EMQ_A^
current DUSER_UIQ_A^
current DUSER_NMH_A^
current DUSER_NMQ_A^
current DUSER_RGD_A^

insert into DDIRECTIVE (FID, FNAME, FVALUE) values (0, 'SILENCE', '0')^
insert into DDIRECTIVE (FID, FNAME, FVALUE) values (10, 'SIGNUPALLOW', '0')^
insert into DDIRECTIVE (FID, FNAME, FVALUE) values (11, 'SIGNUPMESSAGE', '')^
insert into DDIRECTIVE (FID, FNAME, FVALUE) values (12, 'SIGNUPAUTOBAN', '1')^

update DUSER set FNAMEHSH = upper(FNAME), FNAMEUNQ = upper(FNAME)^

create table DCOUNTER (FID integer not null constraint PK_DCOUNTER primary key, FVALUE integer not null)^
insert into DCOUNTER (FID, FVALUE) select 0, count(*) from DUSER^

create or alter procedure DUSER_CREATE (IN_ID integer, IN_KIND integer, IN_MODE integer, IN_TIMESHIFT integer,
    IN_MODERATED integer, IN_BANNED integer, IN_BANREASON varchar(80), IN_REGISTERED timestamp, IN_NAMEHSH varchar(80),
    IN_NAMEUNQ varchar(80), IN_NAME varchar(80), IN_LOGIN varchar(80), IN_PASSCRYPT varchar(80),
    IN_IPADDRESS varchar(80), IN_ROOM varchar(80), IN_EMAILUNQ varchar(80), IN_EMAILOWN varchar(80),
    IN_EMAILCODE varchar(80), IN_EMAILPUB varchar(80), IN_UINUNQ varchar(80), IN_UINOWN varchar(80),
    IN_UINCODE varchar(80), IN_UINPUB varchar(80), IN_HOMEPAGE varchar(80), IN_CITYRU varchar(80),
    IN_CITYEN varchar(80), IN_STUDYPLACERU varchar(80), IN_STUDYPLACEEN varchar(80), IN_BIRTHDATE varchar(80),
    IN_SESSION varchar(16), IN_ANCHOR varchar(16)) as
begin
  insert into DUSER (FID, FKIND, FMODE, FTIMESHIFT, FMODERATED, FBANNED, FBANREASON, FPERCENTAGE, FPARTSCOUNT,
      FWINSCOUNT, FGOLDSCOUNT, FSILVERSCOUNT, FBRONZESCOUNT, FREGISTERED, FNAMEHSH, FNAMEUNQ, FNAME, FLOGIN, FPASSCRYPT,
      FIPADDRESS, FROOM, FEMAILUNQ, FEMAILOWN, FEMAILCODE, FEMAILPUB, FUINUNQ, FUINOWN, FUINCODE, FUINPUB, FHOMEPAGE,
      FCITYRU, FCITYEN, FSTUDYPLACERU, FSTUDYPLACEEN, FBIRTHDATE, FSESSION, FANCHOR, FATTEMPTSEVER, FACCEPTSEVER,
      FREJECTSEVER, FLASTATTEMPTID, FLASTATTEMPTED)
  values (:IN_ID, :IN_KIND, :IN_MODE, :IN_TIMESHIFT, :IN_MODERATED, :IN_BANNED, :IN_BANREASON, 0, 0, 0, 0, 0, 0,
      :IN_REGISTERED, :IN_NAMEHSH, :IN_NAMEUNQ, :IN_NAME, :IN_LOGIN, :IN_PASSCRYPT, :IN_IPADDRESS, :IN_ROOM,
      :IN_EMAILUNQ, :IN_EMAILOWN, :IN_EMAILCODE, :IN_EMAILPUB, :IN_UINUNQ, :IN_UINOWN, :IN_UINCODE, :IN_UINPUB,
      :IN_HOMEPAGE, :IN_CITYRU, :IN_CITYEN, :IN_STUDYPLACERU, :IN_STUDYPLACEEN, :IN_BIRTHDATE, :IN_SESSION, :IN_ANCHOR,
      0, 0, 0, 0, :IN_REGISTERED);
  update DCOUNTER set FVALUE = FVALUE + 1 where FID = 0;
end^

current DUSER_PROPS^

create or alter procedure DUSER_DELETE (IN_ID integer, IN_ANCESTORID integer, IN_ANCESTORINFORU varchar(80),
    IN_ANCESTORINFOEN varchar(80)) as
begin
  delete from DUSER where FID = :IN_ID;
  delete from DPROBLEMWATCH where FAUTHORID = :IN_ID;
  delete from DATTEMPT where FAUTHORID = :IN_ID;
  delete from DJUDGE where FAUTHORID = :IN_ID;
  delete from DTOPICWATCH where FAUTHORID = :IN_ID;
  update DTOPICREPLY set FAUTHORID = :IN_ANCESTORID, FINFORU = :IN_ANCESTORINFORU, FINFOEN = :IN_ANCESTORINFOEN
  where FAUTHORID = :IN_ID;
  update DCOUNTER set FVALUE = FVALUE - 1 where FID = 0;
end^

-- Until now FCOMPILER has held the language.
alter table DATTEMPT add FSYNTAX integer^
update DATTEMPT set FSYNTAX = FCOMPILER^
alter table DATTEMPT alter FSYNTAX set not null^
update DATTEMPT set FCOMPILER = 0^

alter table DJUDGE add FSYNTAX integer^
update DJUDGE set FSYNTAX = FCOMPILER^
alter table DJUDGE alter FSYNTAX set not null^
update DJUDGE set FCOMPILER = 0^

create or alter procedure DATTEMPT_CREATE (IN_ID integer, IN_PROBLEMID integer, IN_AUTHORID integer,
    IN_PROBLEMWATCHID integer, IN_CREATED timestamp, IN_SYNTAX integer, IN_COMPILER integer,
    IN_SOLVERSRCFN varchar(80)) as
begin
  insert into DATTEMPT (FID, FPROBLEMID, FAUTHORID, FPROBLEMWATCHID, FTESTID, FCREATED, FTIMEHIT, FMEMORYHIT, FSYNTAX,
      FCOMPILER, FVERDICT, FMACHINE, FSOLVERSRCFN)
  values (:IN_ID, :IN_PROBLEMID, :IN_AUTHORID, :IN_PROBLEMWATCHID, 0, :IN_CREATED, 0, 0, :IN_SYNTAX, :IN_COMPILER, 0, 0,
      :IN_SOLVERSRCFN);
  update DPROBLEMWATCH set FATTEMPTSEVER = FATTEMPTSEVER + 1, FLASTATTEMPTID = :IN_ID, FLASTATTEMPTED = :IN_CREATED
  where FID = :IN_PROBLEMWATCHID;
  update DPROBLEM set FATTEMPTSEVER = FATTEMPTSEVER + 1, FLASTATTEMPTID = :IN_ID, FLASTATTEMPTED = :IN_CREATED
  where FID = :IN_PROBLEMID;
  update DUSER set FATTEMPTSEVER = FATTEMPTSEVER + 1, FLASTATTEMPTID = :IN_ID, FLASTATTEMPTED = :IN_CREATED
  where FID = :IN_AUTHORID;
end^

current DJUDGE_CREATE^
