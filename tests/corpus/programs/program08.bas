5 run 100
15 csave *a
20 print#1,a;
15 paint (10,10),1,2
31 imf a$=b$ then 20
36 A(1,2)=B()*-C+NOT D
46 dat(a "&hffand 1",1
51 PRINT "HH"
52 llist v,a$(1)

67 00:field #1,10 as a$
77 print "部分シンタックスエラー[ERR(1)]"
177 進数エラー[
187 pset (a,b),3
197 a$="o4c"
207 talk "f1kon'nitiwa."
217 
227 poke &hfa@00,peek(&hfa01)
237 SOUSOUSOUND 1,2
242 if a$="x y"+ then 10
252 data "num_value",1:delete 10-20
262 a$=""""
272 li-20
277 ' note
287 play:print "zz"
292 if a then b$="it's":c=1
302 width 40,20
312 x$=a$+1:on x goto 3029,3029
302 data APRINT
327 datamodb
337 play "ZZ"
347 talk "num_lue"
352 if a>1 and b<2 then 378 else 1697
362 poke ,b
372 print #1
373 data a1b2c3
378 print "ya yu yo ra ri ru re ro wa ga gi gu ge go za zi zu ze zo da di du de do ba bi bu be bo "
383 let a=b*2+c/3-int(d)
483 files
488 data ab"c
483 TALK "ZZ"
503 data "b",1,1,1
498 bload "c",&h100
608 play "asc(1)"
609 talk "-":kill "x"
619 cload *a:bsave "d",&h100,&h200
629 on on x goto
639 data 1:print
649 goto x
749 play "c","d","e","f","g","a"
759 x=a b(i)+c
760 play"THENCLOSE#1"
765 a$="a m  d b"
766 e-5
776 locate @1,2
876 save a$+"1":menu
776 play a$,,+b$+"c":x$=left$(y$,2)+mid$("abc",2,1)+chr$(65)
986  1,
991 FORMAT=1
1001 data ZZ
1011 width 40,20
1021 field #1,as a$
1031 ' note
1041 kill "x"
1042 load 1
1047 paint (1,1),2,3
1057 x=not -a:width 40,20
1062 a(1,2)=b(3)*-c+not d:a=val("12")+asc(b$)+len(c$)+instr(1,a$,"b")
1067 close 1,2
1068 if a$=then" then 10:console 0,24,0
1078 b$=string$(3,"x")+hex$(255)+oct$(8)+str$(1):rem a remark:goto 9
1079 print "num_value"
1089 a(1,2)=b(3)*-c+not d
1099 circle step (1,1),r,c,s,,s,,s,,s,e,a
1100 color ,,3
1110 print "(a$+b$"

1121 )
1126 a=:color 1,2,3
1226 sound 1,2:let a=b*2+c/3-int(d)
1236 return
1336 godto 3751 extra
1341 data amodb
1441 data "amodb",1
1451 csave *abc
1551 cload "a"
1651 C
1661 iput#f,a$(1)
1671 talk' "j"
1676 delete 10-20
1677 print "x"
1687 gosub 3306:'
1697 :RENUM 100,
1702 if x$="y" then k=k+1:goto 1451
1802 PRI"NT "MMLエラー[ZZ]"
1812 exec a+1
1912 paint (1,1),2,3
1922 locate 1,2,3
1927 10 1 シンタックスエラー[10 PLAY "C"+]
1937 pset (a,b),3
1938 list v
2038 line (0,0)-(10,10),1,bf
1938 x=usr(1):list v
2058 cload *a
2059 load "f"
2069 z=ab(sin(a)*cos(b))
2079 name "a" as "b"
2080 data "a$",1
2090 list 100 200:pset (a,b),3
2100 run 100:cload *a
2110 A(1,2)=B(3)*-C+NOT D:MENU
2210 lset a$=b$
2220 data &hffa;nd 1
2225 IF A THEN B=1::C=2:
2230 resume next
2330 DATA 1F:A(1,2)=B(3)*-C+NOT D
2340 talk "t120l8o5c;d;e"
2350 csave *abc:clear 300
2351 TALK "A$"
2361 input "q";a,b$
2461 lprint a$:print #-1,a
2561 list v
2661 circle step (1,1),r,c,s,e,a:cont
2671 DTA AANDB
2771 line (0,0):for i=1 to n step 2:s=s+a(i):next i
2776 roll 1
2777 DEF FN F(X)=X*2
2782 let a=b*2+c/3-int(d)
2792 BSAVE "F",&HC000:CLOAD *A
2802 dim a(10),b$(3,3):auto 100,10
2902 ren100,10,10
2912 get @(0,0)-(7,7),a%
3012 talk "str_value"
3013 進数エラー[ZZ]
3014 a$="1g
3013 data a$
3029 print "c;;d":poke &hfa00,peek(&hfa01)
3039 TALK文エー[
3049 if a then
3054 a$="ab cde$"
3055 ' note:on k+1 gosub 3881,3881,3881
3155 PLAY "F2KA:O = A ; C"
3165 DATA (A$+X)+B$
3155 talk "a=open	 end"
3176 play "xy;z"
3186 def fnabcdef(x)=x
3196 resume next
3296 print "TALK文エラー[CDE]"
3306 a$="f2ka:"
3307 list 10-20
3317 field #1,10 as aaaa
3318 =1+
3418 x$=dski$(0,1,2)
3428 A$="NUM_VALUE"
3438 merge "f"
3448 renu0,10
3548 data ya yu yo ra ri ru re ro wa ga gi gu ge go za zi zu ze zo da di du de do ba bi bu be bo 
3558 a
3568 print "a b;"
3578 :lfiles:restore 287:run 287
3588 on k+1 gosub 1677,25173,1068
3598 for i=1
3608 talk "THEN"
3618 play "num_value"
3628 cload "a":on error goto 2461
3633 10進数エラー[
data "a",1
3743 out &h10,1
3744 troff
3749 x=:pset (a,b),3
3750 input "name",n$:open "f" for input as #1
3751 talk "f2ka:zz"
3756 go sub 100:width 40,20
3761 field #1
3771 bsave "f",&hc000
3871 data 1,2,"ab",&hff,-3:out &h10,1
3881 :DSKO$ 1,2,3:KILL "X"
3891 color or 1,2,3
3901 DATA "A$+B$",1
3911 on x+ goto 10:if x$="y" then k=k+1:goto 3317
3916 print "num_value"
4016 dim a(10),b$(3,3)
4026 preset (1 (1 (1 (1,2)
4027 width 40,20:screen 2,2,2
4037 resume 0
4047 console 1,2,3,4,5,6:print a;b$,tab(3);spc(2)
4057 cload *a
4067 *data 1f
4068 circle (100,100),50,1:cls:end
4069 x=fre(a$)
4169 on error goto 749
4174 x=usr(a$)
4184 data 1,2,"ab",&hff,-3:cload *a
4194 data space$(1)
4204 進数エラー[ZZ]:' note
4304 listl,1000000
4314 talk "fna(1,2.)":resume next
4324 kanji 1
4334 play "num_value"
4344 LLIST V
